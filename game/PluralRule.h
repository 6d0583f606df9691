// A catalogue's Plural-Forms rule, as gettext evaluates it: the expression
// after "plural=", in the C subset msgfmt accepts (n, whole numbers, ! * / %
// + - < > <= >= == != && || ?: and parentheses), evaluated for an unsigned
// n. No toolkit here.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace frogs {

class PluralRule {
public:
    // The expression's rule; nothing where msgfmt would not take it.
    static std::optional<PluralRule> Parse(std::string_view expression);
    // The Germanic languages' rule, English's and Dutch's: n != 1.
    static PluralRule NotOne() { return *Parse("n != 1"); }

    // The form for n. Division by zero gives 0, as no rule of a real
    // language divides by n.
    unsigned long operator()(unsigned long n) const { return Evaluate(root_, n); }

private:
    struct Node {
        char op; // 'n', '#' a number, '!', '?', or the first letter of a binary operator (see the .cpp)
        unsigned long value = 0;
        int a = -1, b = -1, c = -1;
    };
    unsigned long Evaluate(int node, unsigned long n) const;

    std::vector<Node> nodes_;
    int root_ = -1;
    friend class PluralParser;
};

} // namespace frogs
