/*
 * Property tests that feed veritabula::CheckExpression thousands of seeded random texts and
 * compare its verdict with reference::Expression, an independent reader. randomLetters picks a
 * variable alphabet. randomExpression builds a well-formed text from it, with parentheses placed
 * by operator priority. The second test mutates such texts into a mix of good and bad ones. Each
 * text the checker accepts must also give an empty engineFault. Fixed seeds make every run produce
 * the same texts, so a failure reproduces.
 */
#include "engine.h"
#include "engineproperty.h"
#include "enginetext.h"
#include "referenceevaluator.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace {

// A partial expression, together with what its parent needs in order to decide whether to wrap it
// in parentheses.
struct Piece
{
    std::string text;
    int priority; // 0 for an operand, else the priority level of its last operator
    // True when the whole text is one parenthesised group, so wrapping it again would put a group
    // directly inside another pair.
    bool group;
};

Piece wrap(const Piece& piece)
{
    // A wrapped piece counts as an operand (priority 0), so any parent operator can take it
    // without further parentheses.
    return Piece{"(" + piece.text + ")", 0, true};
}

// A random expression the checker must accept: minimal parentheses plus a
// few optional ones, never a group directly inside another pair.
Piece randomExpression(QRandomGenerator& random, int depth, const std::string& letters)
{
    Piece piece;
    const int choice = random.bounded(10);
    // choice runs from 0 to 9: 0–1 gives a letter (20%), 2–3 a negation (20%), 4–9 a binary
    // operator (60%). At depth 0 a letter is always chosen, which bounds the recursion.
    if (depth == 0 || choice < 2) {
        piece = Piece{std::string(1, letters[random.bounded(int(letters.size()))]), 0, false};
    } else if (choice < 4) {
        const Piece operand = randomExpression(random, depth - 1, letters);
        // A group or a single letter takes the \xAC prefix as it is. Anything longer, including
        // another prefixed piece, is wrapped first: A*B becomes \xAC(A*B).
        if (operand.group || (operand.text.size() == 1))
            piece = Piece{"\xAC" + operand.text, 0, false};
        else
            piece = Piece{"\xAC" + wrap(operand).text, 0, false};
    } else {
        static const char* const tokens[] = {"*", "+", "<>", "=>", "<->"};
        // Lower numbers bind tighter: * is 1, + and <> are 2, => and <-> are 3.
        static const int priorities[] = {1, 2, 2, 3, 3};
        const int which = random.bounded(5);
        const int priority = priorities[which];
        Piece left = randomExpression(random, depth - 1, letters);
        Piece right = randomExpression(random, depth - 1, letters);
        // The left side is wrapped only when it binds looser, so equal levels chain leftwards: A+B
        // then <> C gives A+B<>C. The right side is wrapped at equal priority too, giving A+(B+C).
        // One time in 8, an unwrapped side gets optional parentheses.
        if (left.priority > priority || (!left.group && random.bounded(8) == 0))
            left = wrap(left);
        if (right.priority >= priority || (!right.group && random.bounded(8) == 0))
            right = wrap(right);
        piece = Piece{left.text + tokens[which] + right.text, priority, false};
    }
    // One piece in 20 is wrapped whole, but never one that is already a group.
    if (!piece.group && random.bounded(20) == 0)
        piece = wrap(piece);
    return piece;
}

// Chooses 1 to 10 distinct capital letters. Erasing each chosen letter from all keeps them
// distinct.
std::string randomLetters(QRandomGenerator& random)
{
    std::string all = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string letters;
    const int count = 1 + random.bounded(10);
    for (int i = 0; i < count; ++i) {
        const int at = random.bounded(int(all.size()));
        letters += all[at];
        all.erase(all.begin() + at);
    }
    return letters;
}

} // namespace

class EnginePropertyTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldAgreeWithAnIndependentReadingOfRandomExpressions();
    void shouldRefuseExactlyTheTextsTheGrammarRefuses();
};

void EnginePropertyTest::shouldAgreeWithAnIndependentReadingOfRandomExpressions()
{
    QRandomGenerator random(20261209);
    int operations = 0;
    int tooManySigns = 0;
    int tooManyColumns = 0;
    int repeatsAccepted = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string letters = randomLetters(random);
        // Depth runs from 1 to 12, so texts range from one letter to large trees.
        const std::string text = randomExpression(random, 1 + random.bounded(12), letters).text;
        const QByteArray shownText = shown(text).toUtf8();
        const auto error = veritabula::CheckExpression(text);
        const QByteArray verdict = QByteArray::fromStdString(error ? error->message : "");
        const auto reading = reference::Expression::read(text);
        // The generator makes only well-formed texts, so the reference reader must accept every
        // one of them.
        QVERIFY2(reading, shownText.constData());
        const int signs = reading->operatorSigns();
        const int columns = int(reading->captions().size());
        // The sign limit is checked before the column limit, so a text over both limits is counted
        // here.
        if (signs > veritabula::MaxOperatorSigns) {
            QVERIFY2(verdict.contains("лишняя операция"), (shownText + ": " + verdict).constData());
            ++tooManySigns;
            continue;
        }
        if (columns > veritabula::MaxOperations) {
            // Its grid would be too big to fill: refused for that alone.
            QVERIFY2(error && error->position == 1 &&
                         verdict.contains("столбцов операций в ней будет " +
                                          QByteArray::number(columns)),
                     (shownText + ": " + verdict).constData());
            ++tooManyColumns;
            continue;
        }
        // Every table a pupil can fill is built, however often a part recurs.
        QVERIFY2(!error, (shownText + ": " + verdict).constData());
        // More than 30 signs but at most 30 columns means repeated parts share columns. This
        // counter proves that such texts are accepted.
        if (signs > 30 && signs <= 64 && columns <= 30)
            ++repeatsAccepted;
        const std::string fault = engineFault(text, true);
        QVERIFY2(fault.empty(), (shownText + ": " + QByteArray::fromStdString(fault)).constData());
        operations += columns;
    }
    qInfo("%d columns; over the limit: %d texts by their signs, %d by their columns; %d texts "
          "of 31 to 64 signs and at most 30 columns",
          operations, tooManySigns, tooManyColumns, repeatsAccepted);
    // Each counter must be non-zero, which shows the seeded mix reached every branch.
    QVERIFY(operations > 10000);
    QVERIFY(tooManySigns > 0 && tooManyColumns > 0 && repeatsAccepted > 0);
}

void EnginePropertyTest::shouldRefuseExactlyTheTextsTheGrammarRefuses()
{
    // Small edits to good texts give a mix of good and bad ones; the checker
    // must draw the line where the independent reading does.
    static const std::string pieces[] = {"A", "B", "K",  "\xAC", "*", "+", "<>", "=>", "<->",
                                         "(", ")", "()", "<",    ">", "=", "-",  " ",  "1"};
    QRandomGenerator random(4242);
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 10000; ++round) {
        std::string text =
            randomExpression(random, 1 + random.bounded(4), randomLetters(random)).text;
        for (int edits = 1 + random.bounded(3); edits > 0; --edits) {
            // at may equal text.size(). There, insert and replace append, and erase removes
            // nothing.
            const std::size_t at = std::size_t(random.bounded(int(text.size()) + 1));
            const std::string& piece = pieces[random.bounded(int(std::size(pieces)))];
            switch (random.bounded(3)) {
            case 0:
                text.insert(at, piece);
                break;
            case 1:
                text.erase(at, 1);
                break;
            default:
                text.replace(at, 1, piece);
                break;
            }
        }
        const QByteArray shownText = shown(text).toUtf8();
        const auto error = veritabula::CheckExpression(text);
        const QByteArray verdict =
            error ? " refused: " + QByteArray::fromStdString(error->message) : " accepted";
        const bool grammatical = reference::Expression::parse(text).has_value();
        // Acceptance must match grammaticality exactly, in both directions.
        QVERIFY2(!error == grammatical, (shownText + verdict).constData());
        if (error) {
            ++refused;
            // Error positions are 1-based and lie inside the text. An empty text may still report
            // position 1.
            QVERIFY2(error->position >= 1 &&
                         std::size_t(error->position) <= std::max<std::size_t>(text.size(), 1),
                     shownText.constData());
        } else {
            ++accepted;
            const std::string fault = engineFault(text, true);
            QVERIFY2(fault.empty(),
                     (shownText + ": " + QByteArray::fromStdString(fault)).constData());
        }
    }
    // Both totals above 500 show that the edits give a real mix of good and bad texts.
    QVERIFY(accepted > 500);
    QVERIFY(refused > 500);
}

QTEST_APPLESS_MAIN(EnginePropertyTest)
#include "tst_engineproperty.moc"
