#include "PluralRule.h"

#include <algorithm>
#include <array>

namespace frogs {

// Recursive descent over gettext's grammar, each level a precedence of C's.
// Binary operators are kept by one letter each: '*' '/' '%' '+' '-' '<' '>'
// 'l' (<=) 'g' (>=) 'e' (==) 'd' (!=) '&' (&&) '|' (||).
class PluralParser {
    static bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }

public:
    PluralParser(std::string_view text, PluralRule& rule) : text_(text), rule_(rule) {}

    bool Parse()
    {
        rule_.root_ = Conditional();
        Skip();
        return rule_.root_ >= 0 && at_ == text_.size();
    }

private:
    void Skip()
    {
        while (at_ < text_.size() && Space(text_[at_]))
            ++at_;
    }
    // Takes the operator when it comes next.
    bool Take(std::string_view op)
    {
        Skip();
        if (text_.substr(at_, op.size()) != op)
            return false;
        // "<" is not "<=", "!" not "!=", "&" alone and "|" alone are nothing.
        if ((op == "<" || op == ">" || op == "!") && text_.substr(at_ + 1, 1) == "=")
            return false;
        at_ += op.size();
        return true;
    }
    int Add(PluralRule::Node node)
    {
        rule_.nodes_.push_back(node);
        return int(rule_.nodes_.size()) - 1;
    }

    int Conditional()
    {
        const int condition = Binary(0);
        if (condition < 0 || !Take("?"))
            return condition;
        const int then = Conditional();
        if (then < 0 || !Take(":"))
            return -1;
        const int otherwise = Conditional();
        return otherwise < 0 ? -1 : Add({'?', 0, condition, then, otherwise});
    }
    // The binary operators by precedence, loosest first, each level's
    // operands the next level's; longer operators before their prefixes.
    struct Operator {
        std::string_view text;
        char op;
    };
    static constexpr std::array<std::array<Operator, 4>, 6> kLevels{{
        {{{"||", '|'}}},
        {{{"&&", '&'}}},
        {{{"==", 'e'}, {"!=", 'd'}}},
        {{{"<=", 'l'}, {">=", 'g'}, {"<", '<'}, {">", '>'}}},
        {{{"+", '+'}, {"-", '-'}}},
        {{{"*", '*'}, {"/", '/'}, {"%", '%'}}},
    }};
    int Binary(std::size_t level)
    {
        const auto operand = [&] { return level + 1 < kLevels.size() ? Binary(level + 1) : Unary(); };
        int left = operand();
        while (left >= 0) {
            const auto taken = std::find_if(kLevels[level].begin(), kLevels[level].end(),
                                            [&](const Operator& o) { return !o.text.empty() && Take(o.text); });
            if (taken == kLevels[level].end())
                return left;
            const int right = operand();
            left = right < 0 ? -1 : Add({taken->op, 0, left, right});
        }
        return left;
    }
    int Unary()
    {
        if (Take("!")) {
            const int operand = Unary();
            return operand < 0 ? -1 : Add({'!', 0, operand});
        }
        return Primary();
    }
    int Primary()
    {
        Skip();
        if (at_ == text_.size())
            return -1;
        if (text_[at_] == 'n') {
            ++at_;
            return Add({'n'});
        }
        if (Digit(text_[at_])) {
            unsigned long value = 0;
            while (at_ < text_.size() && Digit(text_[at_]))
                value = value * 10 + unsigned(text_[at_++] - '0');
            return Add({'#', value});
        }
        if (Take("(")) {
            const int inner = Conditional();
            return inner >= 0 && Take(")") ? inner : -1;
        }
        return -1;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    PluralRule& rule_;
};

std::optional<PluralRule> PluralRule::Parse(std::string_view expression)
{
    PluralRule rule;
    if (!PluralParser(expression, rule).Parse())
        return std::nullopt;
    return rule;
}

unsigned long PluralRule::Evaluate(int index, unsigned long n) const
{
    const Node& node = nodes_[std::size_t(index)];
    const auto a = [&] { return Evaluate(node.a, n); };
    const auto b = [&] { return Evaluate(node.b, n); };
    switch (node.op) {
    case 'n': return n;
    case '#': return node.value;
    case '!': return !a();
    case '?': return a() ? b() : Evaluate(node.c, n);
    case '|': return a() || b();
    case '&': return a() && b();
    case 'e': return a() == b();
    case 'd': return a() != b();
    case '<': return a() < b();
    case '>': return a() > b();
    case 'l': return a() <= b();
    case 'g': return a() >= b();
    case '+': return a() + b();
    case '-': return a() - b();
    case '*': return a() * b();
    case '/': {
        const unsigned long divisor = b();
        return divisor == 0 ? 0 : a() / divisor;
    }
    case '%': {
        const unsigned long divisor = b();
        return divisor == 0 ? 0 : a() % divisor;
    }
    }
    return 0;
}

} // namespace frogs
