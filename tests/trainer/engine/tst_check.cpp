/*
 * Table-driven test of CheckExpression. Each row gives a text, the 1-based position of the first
 * problem (0 when the text is accepted) and the exact message expected. Two helpers build texts
 * that sit on either side of the column and operator-sign bounds. The test passes each text
 * through cp before checking it. It then asserts either no error or an exact position and message.
 */
#include "engine.h"
#include "enginetext.h"

#include <QtTest>

#include <optional>

namespace {

// A, then "+A" as many times as asked.
QString sum(int operations)
{
    // sum(n) is 2n + 1 characters with n signs, and each prefix "A+A", "A+A+A", … is a different
    // caption, so it gives n columns.
    return QStringLiteral("A") + QStringLiteral("+A").repeated(operations);
}

// (A+B) multiplied by itself, again and again: every operator sign counts, but
// each product is one column however often it recurs.
QString doubled(int times)
{
    // Each round doubles the signs and adds one, so doubled(t) has 2^(t+1) - 1 signs: doubled(7)
    // has 255. It still adds only one new product per round.
    QString text = QStringLiteral("A+B");
    for (int i = 0; i < times; ++i)
        text = "(" + text + ")*(" + text + ")";
    return text;
}

} // namespace

class CheckTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldAcceptOrNameTheFirstProblem_data();
    void shouldAcceptOrNameTheFirstProblem();
};

void CheckTest::shouldAcceptOrNameTheFirstProblem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position"); // 0: the text is accepted
    QTest::addColumn<QString>("message");

    QTest::addRow("variable") << "A" << 0 << "";
    QTest::addRow("variable in a group") << "(A)" << 0 << "";
    QTest::addRow("negated negation in a group") << "¬(¬A)" << 0 << "";
    QTest::addRow("every operator") << "(A+B)*(C<>D)=>¬E<->F" << 0 << "";
    // The eleventh operand repeats A, so only ten variables are distinct.
    QTest::addRow("ten variables") << "A+B+C+D+E+F+G+H+I+J+A" << 0 << "";
    // The text is 21 characters long, and K is the 21st and first eleventh distinct letter.
    QTest::addRow("eleven variables")
        << "A+B+C+D+E+F+G+H+I+J+K" << 21
        << "В позиции 21 лишняя переменная «K»: в выражении может быть не больше 10 разных "
           "переменных.";
    // The 21 groups give 41 signs, but only the group and 20 growing products as columns, all
    // within bounds.
    QTest::addRow("a repeated group") << QStringLiteral("(A+B)*").repeated(20) + "(A+B)" << 0 << "";
    QTest::addRow("forty operations on ten variables")
        << "(A*¬B+C<>D)=>(E<->F*¬(G+H))+¬(I*J=>A)<>(B*C+D*E)<->(F=>G)*(H<>I+J)+¬A*¬B*¬C+"
           "(D<->E=>F)*(G+¬H*I)<>J=>(A+B)*(C+D)"
        << 0 << "";
    QTest::addRow("fifty columns") << sum(50) << 0 << "";
    // Here the column limit is reported at position 1 instead of at the operator that passes it.
    QTest::addRow("fifty-one columns")
        << sum(51) << 1
        << "Таблица выйдет слишком большой: столбцов операций в ней будет 51, а их может быть не "
           "больше 50.";
    // 255 signs from doubled(7) plus this "+" make exactly 256.
    QTest::addRow("256 operator signs") << doubled(7) + "+A" << 0 << "";
    const QString over = doubled(7) + "+A+A";
    // The 257th sign is the last "+", one place before the final A, hence position size - 1.
    QTest::addRow("257 operator signs")
        << over << int(over.size()) - 1
        << "В позиции " + QString::number(over.size() - 1) +
               " лишняя операция «+»: в выражении может быть не больше 256 знаков операций.";
    // sum(255) is 511 characters with 255 signs, "*" at 512 is the 256th, so the "¬" at 513 is the
    // one too many.
    QTest::addRow("negation over the limit")
        << sum(255) + "*¬B" << 513
        << "В позиции 513 лишняя операция «¬»: в выражении может быть не больше 256 знаков "
           "операций.";
    // This text is 32767 characters long. The k-th "+" of sum sits at position 2k, so the 257th is
    // at 514, and the check names it rather than anything later.
    QTest::addRow("the longest text of the entry field")
        << sum(16383) << 514
        << "В позиции 514 лишняя операция «+»: в выражении может быть не больше 256 знаков "
           "операций.";
    // An empty text is still given position 1.
    QTest::addRow("empty") << "" << 1 << "Выражение пустое: наберите хотя бы одну переменную.";
    QTest::addRow("digit") << "A+1" << 3 << "В позиции 3 недопустимый символ «1».";
    QTest::addRow("Cyrillic letter") << "A+Б" << 3 << "В позиции 3 недопустимый символ «Б».";
    QTest::addRow("space") << "A *B" << 2 << "В позиции 2 недопустимый пробел.";
    // A tab has no visible form, so the message names it by its code.
    QTest::addRow("tab") << "A\t*B" << 2 << "В позиции 2 недопустимый символ с кодом 9.";
    QTest::addRow("lone greater-than") << "A>B" << 2 << "В позиции 2 недопустимый символ «>».";
    QTest::addRow("lone less-than") << "A<B" << 2 << "В позиции 2 недопустимый символ «<».";
    QTest::addRow("operator at the end")
        << "A<->" << 2 << "В позиции 2 после операции «<->» нет операнда.";
    QTest::addRow("two operators") << "A+*B" << 2 << "В позиции 2 после операции «+» нет операнда.";
    QTest::addRow("operator before closing")
        << "(A=>)" << 3 << "В позиции 3 после операции «=>» нет операнда.";
    QTest::addRow("operator at the start")
        << "*A" << 1 << "В позиции 1 перед операцией «*» нет операнда.";
    QTest::addRow("operator after opening")
        << "(<>A)" << 2 << "В позиции 2 перед операцией «<>» нет операнда.";
    QTest::addRow("unclosed") << "A*(B+(C" << 3 << "В позиции 3 скобка «(» не закрыта.";
    QTest::addRow("opening at the end") << "A+(" << 3 << "В позиции 3 скобка «(» не закрыта.";
    QTest::addRow("surplus closing") << "A+B)" << 4 << "В позиции 4 лишняя закрывающая скобка «)».";
    QTest::addRow("closing first") << ")A" << 1 << "В позиции 1 лишняя закрывающая скобка «)».";
    QTest::addRow("empty group") << "A*()" << 3 << "В позиции 3 пустые скобки «()».";
    QTest::addRow("double negation")
        << "B+¬¬A" << 3
        << "В позиции 3 два знака отрицания подряд; если так и задумано, напишите ¬(¬A).";
    QTest::addRow("negation at the end")
        << "A*¬" << 3 << "В позиции 3 после знака отрицания «¬» нет операнда.";
    QTest::addRow("negation before operator")
        << "¬*A" << 1 << "В позиции 1 после знака отрицания «¬» нет операнда.";
    // Both this row and the next reject one group wrapped in a second pair, the rule the reference
    // reader's group also keeps.
    QTest::addRow("group in a second pair")
        << "((A+B))" << 1 << "В позиции 1 лишние скобки вокруг группы: уберите одну пару.";
    QTest::addRow("variable in a second pair")
        << "C*¬((A))" << 4 << "В позиции 4 лишние скобки вокруг группы: уберите одну пару.";
    QTest::addRow("two variables")
        << "AB" << 2 << "В позиции 2 между операндами нет знака операции.";
    QTest::addRow("group then negation")
        << "(A)¬B" << 4 << "В позиции 4 между операндами нет знака операции.";
    // The digit at 3 is reported, not the surplus ")" at 4.
    QTest::addRow("first problem wins") << "A+1)" << 3 << "В позиции 3 недопустимый символ «1».";
}

void CheckTest::shouldAcceptOrNameTheFirstProblem()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, message);
    const std::optional<veritabula::ExpressionError> error = veritabula::CheckExpression(cp(text));
    if (position == 0) {
        // When a text that should pass is refused, the engine's own message becomes the failure
        // text.
        QVERIFY2(!error, error ? error->message.c_str() : "");
        return;
    }
    QVERIFY(error);
    QCOMPARE(error->position, position);
    QCOMPARE(QString::fromStdString(error->message), message);
}

QTEST_APPLESS_MAIN(CheckTest)
#include "tst_check.moc"
