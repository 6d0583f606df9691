// The table of played games in tests/game/scenarios.txt, read for any front
// end's tests: each scenario is a list of actions from the start, with the
// row and the message they must leave.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace frogs::scenario {

struct Action {
    std::string verb; // hover, hover-held, press, probeer, ..., activate
    int cell = 0;     // for hover and hover-held
};

struct Scenario {
    std::string name;
    std::vector<Action> actions; // repeats spelled out
    std::string row;
    std::string message;
};

inline std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline std::vector<Action> ParseActions(const std::string& text)
{
    std::vector<Action> actions;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        int times = 1;
        if (const auto star = word.find('*'); star != std::string::npos) {
            times = std::stoi(word.substr(star + 1));
            word.resize(star);
        }
        Action action{word};
        if (word == "hover" || word == "hover-held") {
            if (!(words >> action.cell))
                throw std::runtime_error("hover without a cell in \"" + text + "\"");
        }
        actions.insert(actions.end(), times, action);
    }
    return actions;
}

inline std::vector<Scenario> Load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<Scenario> scenarios;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '|');)
            fields.push_back(Trim(field));
        if (line.back() == '|')
            fields.emplace_back(); // an empty message
        if (fields.size() != 4)
            throw std::runtime_error("not four fields: " + line);
        scenarios.push_back({fields[0], ParseActions(fields[1]), fields[2], fields[3]});
    }
    return scenarios;
}

} // namespace frogs::scenario
