#pragma once

#include "engine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A second, deliberately plain reading of canonical expressions, kept apart
// from the engine: recursive descent over the grammar the checker accepts,
// with "¬" above "*" above "+" and "<>" above "=>" and "<->", left to right.
// Only the bounds are the engine's own.
namespace reference {

class Expression
{
public:
    // Nothing for a text the trainer must refuse.
    static std::optional<Expression> parse(const std::string& text)
    {
        std::optional<Expression> expression = read(text);
        if (!expression || expression->variables() > veritabula::MaxVariables ||
            expression->operatorSigns() > veritabula::MaxOperatorSigns ||
            int(expression->captions().size()) > veritabula::MaxOperations)
            return std::nullopt;
        return expression;
    }

    // Nothing for a text outside the grammar, whatever its size.
    static std::optional<Expression> read(const std::string& text)
    {
        Expression expression;
        expression.text_ = text;
        Reader reader{text, expression.nodes_};
        const int root = reader.level(3);
        if (!reader.ok || root < 0 || reader.i != text.size())
            return std::nullopt;
        return expression;
    }

    int variables() const
    {
        bool seen[26] = {};
        int count = 0;
        for (const Node& node : nodes_) {
            if (node.kind == Kind::Variable && !seen[node.letter]) {
                seen[node.letter] = true;
                ++count;
            }
        }
        return count;
    }

    int operatorSigns() const
    {
        int signs = 0;
        for (const Node& node : nodes_)
            signs += node.kind != Kind::Variable;
        return signs;
    }

    // The distinct texts of the operations: a column each in the table.
    std::set<std::string> captions() const
    {
        std::set<std::string> distinct;
        for (const Node& node : nodes_) {
            if (node.kind != Kind::Variable)
                distinct.insert(text_.substr(node.start, node.end - node.start));
        }
        return distinct;
    }

    // The values in 64 rows at once: bit b of letters[k] is the value of the
    // letter 'A' + k in row b, and bit b of the result the expression's.
    uint64_t values(const uint64_t (&letters)[26]) const
    {
        std::vector<uint64_t> values(nodes_.size());
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const Node& node = nodes_[i];
            const uint64_t l = node.left >= 0 ? values[static_cast<std::size_t>(node.left)] : 0;
            const uint64_t r = node.right >= 0 ? values[static_cast<std::size_t>(node.right)] : 0;
            switch (node.kind) {
            case Kind::Variable:
                values[i] = letters[node.letter];
                break;
            case Kind::Not:
                values[i] = ~r;
                break;
            case Kind::And:
                values[i] = l & r;
                break;
            case Kind::Or:
                values[i] = l | r;
                break;
            case Kind::Xor:
                values[i] = l ^ r;
                break;
            case Kind::Implies:
                values[i] = ~l | r;
                break;
            case Kind::Equivalent:
                values[i] = ~(l ^ r);
                break;
            }
        }
        return values.back();
    }

private:
    enum class Kind { Variable, Not, And, Or, Xor, Implies, Equivalent };

    // Children always come before their parent, so the last node is the root.
    // start and end span the node's text without its own outer pair of
    // parentheses; an operand's brackets lie inside its parent's span.
    struct Node
    {
        Kind kind;
        int letter;
        int left;
        int right;
        std::size_t start;
        std::size_t end;
    };

    struct Reader
    {
        const std::string& s;
        std::vector<Node>& nodes;
        std::size_t i = 0;
        bool ok = true;

        int add(Kind kind, int letter, int left, int right, std::size_t start)
        {
            nodes.push_back(Node{kind, letter, left, right, start, i});
            return static_cast<int>(nodes.size()) - 1;
        }

        bool startsWith(const char* token) const
        {
            return s.compare(i, std::string(token).size(), token) == 0;
        }

        // Binary operator of the given priority at i, or none.
        std::optional<std::pair<Kind, std::size_t>> binaryAt(int priority) const
        {
            if (priority == 1 && startsWith("*"))
                return std::make_pair(Kind::And, std::size_t{1});
            if (priority == 2 && startsWith("+"))
                return std::make_pair(Kind::Or, std::size_t{1});
            if (priority == 2 && startsWith("<>"))
                return std::make_pair(Kind::Xor, std::size_t{2});
            if (priority == 3 && startsWith("=>"))
                return std::make_pair(Kind::Implies, std::size_t{2});
            if (priority == 3 && startsWith("<->"))
                return std::make_pair(Kind::Equivalent, std::size_t{3});
            return std::nullopt;
        }

        int level(int priority)
        {
            if (priority == 0)
                return operand();
            const std::size_t start = i;
            int left = level(priority - 1);
            while (ok) {
                const auto op = binaryAt(priority);
                if (!op)
                    break;
                i += op->second;
                const int right = level(priority - 1);
                left = add(op->first, -1, left, right, start);
            }
            return left;
        }

        bool variableAt() const { return i < s.size() && s[i] >= 'A' && s[i] <= 'Z'; }

        int operand()
        {
            if (i < s.size() && s[i] == '\xAC') {
                const std::size_t start = i++;
                if (variableAt()) {
                    const int inner = variable();
                    return add(Kind::Not, -1, -1, inner, start);
                }
                if (i < s.size() && s[i] == '(') {
                    const int inner = group();
                    return ok ? add(Kind::Not, -1, -1, inner, start) : -1;
                }
                return fail();
            }
            if (variableAt())
                return variable();
            if (i < s.size() && s[i] == '(')
                return group();
            return fail();
        }

        int variable()
        {
            const std::size_t start = i++;
            return add(Kind::Variable, s[start] - 'A', -1, -1, start);
        }

        int group()
        {
            const std::size_t start = ++i;
            const int inner = level(3);
            if (!ok || i >= s.size() || s[i] != ')')
                return fail();
            // The inside may not itself be one whole group: "((A+B))".
            if (s[start] == '(' && closingOf(start) == i - 1)
                return fail();
            ++i;
            return inner;
        }

        std::size_t closingOf(std::size_t open) const
        {
            int depth = 0;
            for (std::size_t k = open; k < s.size(); ++k) {
                if (s[k] == '(')
                    ++depth;
                else if (s[k] == ')' && --depth == 0)
                    return k;
            }
            return s.size();
        }

        int fail()
        {
            ok = false;
            return -1;
        }
    };

    std::string text_;
    std::vector<Node> nodes_;
};

} // namespace reference
