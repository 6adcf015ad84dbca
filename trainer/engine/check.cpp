/*
 * Validates a canonical Windows-1251 expression text before it is parsed, and reports the first
 * fault it finds as a Russian message with a 1-based position. Checker reads the text once from
 * left to right. It calls operand while an operand is awaited and afterOperand once one has been
 * read, and keeps the open-bracket stack, the last operator and negation, and counts of distinct
 * variables and operator signs. The helpers above it turn a byte into a code point and then into
 * UTF-8, so that an offending character can be quoted. CheckExpression runs the checker, then
 * parses the text and removes repeats to count the table's operation columns.
 */
#include "engine.h"

#include <cstddef>
#include <vector>

namespace veritabula {

namespace {

// Unicode code points of Windows-1251 bytes 0x80..0xBF; 0 marks the one
// unassigned byte.
constexpr char16_t UpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Three ranges are handled. Bytes below 0x80 keep their value. Bytes from 0xC0 up map in order
// from 0x0410, so 0xC5 gives 0x0415. The 64 bytes in between are looked up in UpperHalf at byte -
// 0x80.
char16_t codePointOf(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return static_cast<char16_t>(0x0410 + (byte - 0xC0));
    return UpperHalf[byte - 0x80];
}

// A char16_t never exceeds 0xFFFF, so at most three bytes are needed. For example, 0x00AB is below
// 0x800 and takes two bytes: 0xC0 | (0xAB >> 6) = 0xC2, then 0x80 | (0xAB & 0x3F) = 0xAB.
std::string utf8(char16_t code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string quoted(const std::string& text)
{
    return "«" + text + "»";
}

// How a character the expression cannot hold is named to the pupil.
std::string describe(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ')
        return "пробел";
    const char16_t code = codePointOf(byte);
    // Control bytes, 0x7F, the unassigned byte (code 0) and the two listed code points are named
    // by their decimal byte value rather than shown between quotes.
    if (byte < 0x20 || byte == 0x7F || code == 0 || code == 0x00A0 || code == 0x00AD)
        return "символ с кодом " + std::to_string(byte);
    return "символ " + quoted(utf8(code));
}

std::string at(std::size_t index)
{
    // Turns the 0-based index into the 1-based position shown to the pupil, so index 0 reads as
    // position 1. The trailing space lets the message follow directly.
    return "В позиции " + std::to_string(index + 1) + " ";
}

// The two-operand operator that starts at i, or an empty string.
std::string operatorAt(const std::string& text, std::size_t i)
{
    const char c = text[i];
    // Reading past the end gives '\0', which matches no second character, so a sign at the last
    // index is never read as a two-character operator.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '*' || c == '+')
        return std::string(1, c);
    if (c == '=' && next == '>')
        return "=>";
    if (c == '<' && next == '>')
        return "<>";
    // "<>" and "<->" differ in their second character, so the order of these tests does not
    // matter. A lone '<' or '=', and the negation sign, give an empty string.
    if (c == '<' && next == '-' && i + 2 < text.size() && text[i + 2] == '>')
        return "<->";
    return std::string();
}

bool isVariable(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Records what was read last while an operand is awaited: nothing yet, '(', a binary operator or
// '¬'. missingOperand uses it to blame the sign that is left without an operand rather than the
// character where reading stopped.
enum class Before { Start, OpenParen, Operator, Negation };

class Checker
{
public:
    explicit Checker(const std::string& text) : text_(text) {}

    std::optional<ExpressionError> run()
    {
        // An empty text has no index to point at, so fail reports it at position 1.
        if (text_.empty())
            return fail(0, "Выражение пустое: наберите хотя бы одну переменную.");
        std::size_t i = 0;
        // Each call either returns an error or advances i by at least one character, so the loop
        // ends.
        while (i < text_.size()) {
            const std::optional<ExpressionError> error =
                expectingOperand_ ? operand(i) : afterOperand(i);
            if (error)
                return error;
        }
        // Reaching the end while an operand is awaited makes missingOperand run with index equal
        // to the text's size.
        if (expectingOperand_)
            return missingOperand(text_.size());
        // Of several unclosed brackets the outermost, front(), is named. For "(A+(B", opens_ holds
        // {0, 3} and position 1 is reported.
        if (!opens_.empty())
            return fail(opens_.front(), "скобка «(» не закрыта.");
        return std::nullopt;
    }

private:
    std::optional<ExpressionError> fail(std::size_t index, const std::string& what) const
    {
        if (text_.empty())
            return ExpressionError{1, what};
        // The position is the index plus one, and the message carries the same position as its
        // prefix.
        return ExpressionError{static_cast<int>(index) + 1, at(index) + what};
    }

    // Something other than an operand stands at index where one is needed.
    std::optional<ExpressionError> missingOperand(std::size_t index) const
    {
        // Only the OpenParen case can reach the end of the text here. For "A+" at the end, before_
        // is Operator, so the error points at the '+' and not past the end.
        switch (before_) {
        case Before::Operator:
            return fail(lastOperator_,
                        "после операции " + quoted(lastOperatorText_) + " нет операнда.");
        case Before::Negation:
            return fail(lastNegation_, "после знака отрицания «¬» нет операнда.");
        case Before::OpenParen:
            // This index check comes before any read of text_[index], so reading stops safely at
            // the end.
            if (index >= text_.size())
                return fail(opens_.back(), "скобка «(» не закрыта.");
            break;
        case Before::Start:
            break;
        }
        if (text_[index] == ')')
            return fail(index, "лишняя закрывающая скобка «)».");
        return fail(index,
                    "перед операцией " + quoted(operatorAt(text_, index)) + " нет операнда.");
    }

    // token: the operation as the pupil sees it, in UTF-8.
    std::optional<ExpressionError> countOperation(std::size_t i, const std::string& token)
    {
        // Every binary sign and every negation counts, repeats included. The 257th sign is the
        // first refused.
        if (++operatorSigns_ <= MaxOperatorSigns)
            return std::nullopt;
        return fail(i, "лишняя операция " + quoted(token) + ": в выражении может быть не больше " +
                           std::to_string(MaxOperatorSigns) + " знаков операций.");
    }

    std::optional<ExpressionError> operand(std::size_t& i)
    {
        const char c = text_[i];
        if (isVariable(c)) {
            const int index = c - 'A';
            // Only the first use of a letter counts toward MaxVariables. "A*A" counts one
            // variable, and the eleventh distinct letter is the one reported.
            if (!seen_[index]) {
                seen_[index] = true;
                if (++variables_ > MaxVariables)
                    return fail(i, "лишняя переменная " + quoted(std::string(1, c)) +
                                       ": в выражении может быть не больше " +
                                       std::to_string(MaxVariables) + " разных переменных.");
            }
            expectingOperand_ = false;
            ++i;
            return std::nullopt;
        }
        if (c == Negation) {
            // before_ is still Negation only when the previous character was '¬', so "¬¬A" fails
            // at the first sign while "¬(¬A)" passes, because '(' sets OpenParen in between.
            if (before_ == Before::Negation)
                return fail(lastNegation_,
                            "два знака отрицания подряд; если так и задумано, напишите ¬(¬A).");
            if (const auto error = countOperation(i, "¬"))
                return error;
            before_ = Before::Negation;
            lastNegation_ = i;
            ++i;
            return std::nullopt;
        }
        if (c == '(') {
            // "()" is refused here at the '(' itself, which is why missingOperand never sees a ')'
            // straight after '('.
            if (i + 1 < text_.size() && text_[i + 1] == ')')
                return fail(i, "пустые скобки «()».");
            opens_.push_back(i);
            before_ = Before::OpenParen;
            ++i;
            return std::nullopt;
        }
        // A ')' or a binary operator where an operand belongs is not an invalid character:
        // missingOperand explains which sign lacks its operand.
        if (c == ')' || !operatorAt(text_, i).empty())
            return missingOperand(i);
        return fail(i, "недопустимый " + describe(c) + ".");
    }

    std::optional<ExpressionError> afterOperand(std::size_t& i)
    {
        const char c = text_[i];
        const std::string token = operatorAt(text_, i);
        if (!token.empty()) {
            if (const auto error = countOperation(i, token))
                return error;
            expectingOperand_ = true;
            before_ = Before::Operator;
            lastOperator_ = i;
            lastOperatorText_ = token;
            // i advances by the token's length, so "<->" is consumed as one sign.
            i += token.size();
            return std::nullopt;
        }
        if (c == ')') {
            if (opens_.empty())
                return fail(i, "лишняя закрывающая скобка «)».");
            const std::size_t open = opens_.back();
            opens_.pop_back();
            // A group whose whole inside is another group: "((A+B))".
            if (i > 0 && text_[i - 1] == ')' && lastGroupOpen_ == open + 1)
                return fail(open, "лишние скобки вокруг группы: уберите одну пару.");
            // The open index of the group just closed is remembered for the next ')'. For "((A))":
            // the ')' at 3 closes open 1 and stores 1. The ')' at 4 closes open 0, follows a ')'
            // and finds 1 == 0 + 1, so position 1 is reported. "(A)" alone passes.
            lastGroupOpen_ = open;
            ++i;
            return std::nullopt;
        }
        // An operand start right after an operand, as in "AB" or "A(B)", means an operator is
        // missing between them.
        if (isVariable(c) || c == Negation || c == '(')
            return fail(i, "между операндами нет знака операции.");
        return fail(i, "недопустимый " + describe(c) + ".");
    }

    // A reference to the caller's string, so a Checker must not outlive the text it was built
    // from. CheckExpression uses it only within one full expression.
    const std::string& text_;
    bool expectingOperand_ = true;
    Before before_ = Before::Start;
    std::size_t lastOperator_ = 0;
    std::string lastOperatorText_;
    std::size_t lastNegation_ = 0;
    std::vector<std::size_t> opens_;
    // Starts at the largest size_t, which no open + 1 can equal, so the first ')' can never be
    // taken for a doubled pair.
    std::size_t lastGroupOpen_ = static_cast<std::size_t>(-1);
    // One flag for each letter A..Z, indexed by c - 'A'.
    bool seen_[26] = {};
    int variables_ = 0;
    int operatorSigns_ = 0;
};

} // namespace

std::optional<ExpressionError> CheckExpression(const std::string& canonical)
{
    strarray captions;
    strarray2d operations;
    return CheckExpression(canonical, captions, operations);
}

std::optional<ExpressionError> CheckExpression(const std::string& canonical, strarray& captions,
                                               strarray2d& operations)
{
    // The outputs are cleared first, so a text refused by the checker leaves them empty.
    captions.clear();
    operations.clear();
    if (std::optional<ExpressionError> error = Checker(canonical).run())
        return error;
    // Only a text of few operator signs gets here, so parsing it is cheap.
    ParseExpression(canonical, captions, operations);
    RemoveDuplicateOperations(captions, operations);
    // Element 0 of captions is the unused empty entry, so the column count is size - 1. A parse
    // yielding only that entry gives 0 rather than -1.
    const int columns = captions.empty() ? 0 : static_cast<int>(captions.size()) - 1;
    if (columns <= MaxOperations)
        return std::nullopt;
    // A whole table is too big; no one place in the text is to blame.
    return ExpressionError{1, "Таблица выйдет слишком большой: столбцов операций в ней будет " +
                                  std::to_string(columns) + ", а их может быть не больше " +
                                  std::to_string(MaxOperations) + "."};
}

} // namespace veritabula
