/*
 * GUI tests of the expression window frmTable, driven through the global windows that
 * createWindows builds. They cover which keypad keys are enabled, the parenthesis counter, the
 * letter pop-up, typed and pasted input, copying from the teacher box and the history list, focus
 * order, the help box, and what "Начать" does with short, faulty, good and very long texts. init
 * gives each test a fresh temporary current folder and a recorder that captures message boxes.
 * openKeypad opens the window the way a pupil does, through the main menu.
 */
#include "application.h"
#include "authorswindow.h"
#include "expressionwindow.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "program.h"
#include "testsupport.h"
#include "truthtablewindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace veritabula;

class ExpressionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldEndTheRunWhenTheExpressionWindowCloses();
    void shouldEnableOnlyKeysThatMayFollow_data();
    void shouldEnableOnlyKeysThatMayFollow();
    void shouldCountParenthesesForTheWholeRun();
    void shouldOfferMoreLettersOnRightButton();
    void shouldTurnTypedLettersIntoCapitals();
    void shouldCopyChosenTextIntoField_data();
    void shouldCopyChosenTextIntoField();
    void shouldStartFocusAtFirstInTabOrder();
    void shouldShowHelpText();
    void shouldRefuseTooShortExpressionsSilently_data();
    void shouldRefuseTooShortExpressionsSilently();
    void shouldHandOnAndRememberExpressionOnce();
    void shouldRefuseExpressionTheEngineRejects_data();
    void shouldRefuseExpressionTheEngineRejects();
    void shouldAnswerStartAtOnceForTheLongestText_data();
    void shouldAnswerStartAtOnceForTheLongestText();
    void shouldDrawTheWindow();

private:
    // Each test runs in its own temporary current folder, so files the program writes stay out of
    // other tests.
    std::unique_ptr<testsupport::TemporaryCurrentFolder> folder_;
    // Captures each box request (caption, text, icon) so tests can count and inspect them. Its
    // onBox hook runs at each box.
    std::unique_ptr<common::MessageBoxRecorder> boxes_;
};

namespace {

// Key states are written as captions joined by spaces, in keypad() order: the form enabledKeys
// returns.
const QString startState = QStringLiteral("A B C D ( ¬");
const QString operandState = QStringLiteral("* + => <-> <>");
// ")" is enabled only while a group is still open.
const QString operandStateWithClosing = QStringLiteral("* + => <-> <> )");

QList<QPushButton*> keypad()
{
    // The order of this list fixes the order of captions that enabledKeys reports.
    return {frmTable->btnA,    frmTable->btnB,   frmTable->btnC,   frmTable->btnD,
            frmTable->btnOP,   frmTable->btnINV, frmTable->btnDIS, frmTable->btnCON,
            frmTable->btnIMPL, frmTable->btnEQU, frmTable->btnXOR, frmTable->btnCL};
}

// Clicks the keys by caption, as a pupil does; a disabled key takes no click.
void keys(const QString& captions)
{
    // Splitting on spaces keeps multi-character captions such as "<->" whole. A token that matches
    // no caption clicks nothing.
    for (const QString& caption : captions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        for (QPushButton* key : keypad()) {
            if (key->text() == caption)
                QTest::mouseClick(key, Qt::LeftButton);
        }
    }
}

QString enabledKeys()
{
    QStringList on;
    for (QPushButton* key : keypad()) {
        if (key->isEnabled())
            on << key->text();
    }
    return on.join(QLatin1Char(' '));
}

// The windows of a run, with the expression window open; with a port and no
// address the link tries nothing.
void openKeypad()
{
    createWindows();
    // A port must be set before the exercise will open.
    frmMain->EditPort->setText(QStringLiteral("49003"));
    frmMain->btnTablClick();
}

void start()
{
    QTest::mouseClick(frmTable->btnStart, Qt::LeftButton);
}

} // namespace

void ExpressionWindowTest::init()
{
    // cleanup releases these in reverse order, after the windows are destroyed.
    folder_ = std::make_unique<testsupport::TemporaryCurrentFolder>();
    boxes_ = std::make_unique<common::MessageBoxRecorder>();
}

void ExpressionWindowTest::cleanup()
{
    destroyWindows();
    boxes_.reset();
    folder_.reset();
}

void ExpressionWindowTest::shouldEndTheRunWhenTheExpressionWindowCloses()
{
    // The application does not quit on its last window closing (see main), so the run must end by
    // itself when frmTable closes. The zero-delay close runs only once exec has started. The
    // 5-second watchdog makes a hang fail with exit code 1.
    openKeypad();
    FormInfo->show(); // an open authors' page must not keep the program alive
    QTimer::singleShot(0, [] { frmTable->close(); });
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

// Columns: the captions clicked, the field text they produce, and the keys left enabled.
void ExpressionWindowTest::shouldEnableOnlyKeysThatMayFollow_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("enabled");
    QTest::addRow("first showing") << ""
                                   << "" << startState;
    // After an operand only operators may follow; ")" stays off because no group is open.
    QTest::addRow("operands and operators") << "A <> B <-> C => D + A * B"
                                            << "A<>B<->C=>D+A*B" << operandState;
    QTest::addRow("open parenthesis changes nothing") << "( ("
                                                      << "((" << startState;
    QTest::addRow("operand inside a group") << "( A"
                                            << "(A" << operandStateWithClosing;
    QTest::addRow("group closed") << "( A )"
                                  << "(A)" << operandState;
    // An operator after a group returns the keypad to its start state.
    QTest::addRow("operator after a group") << "( A ) *"
                                            << "(A)*" << startState;
    QTest::addRow("nested, one still open") << "( ( A )"
                                            << "((A)" << operandStateWithClosing;
    // The keypad allows a second negation, but "Начать" later refuses ¬¬A (see
    // shouldRefuseExpressionTheEngineRejects).
    QTest::addRow("negation after negation") << "¬ ¬ A"
                                             << "¬¬A" << operandState;
}

void ExpressionWindowTest::shouldEnableOnlyKeysThatMayFollow()
{
    QFETCH(QString, pressed);
    createWindows();
    // Until the first showing every key is on.
    QCOMPARE(enabledKeys(), QStringLiteral("A B C D ( ¬ * + => <-> <> )"));
    frmMain->EditPort->setText(QStringLiteral("49003"));
    frmMain->btnTablClick();
    keys(pressed);
    QTEST(frmTable->EditIN->text(), "text");
    QTEST(enabledKeys(), "enabled");
    // The field takes no typing until keyboard entry is switched on.
    QVERIFY(!frmTable->EditIN->isEnabled());
}

// The open-parenthesis count belongs to the run, not to the field. Neither "Очистить" nor
// reopening the window resets it.
void ExpressionWindowTest::shouldCountParenthesesForTheWholeRun()
{
    openKeypad();
    keys(QStringLiteral("( A +"));
    QTest::mouseClick(frmTable->ButtonClear, Qt::LeftButton);
    QVERIFY(frmTable->EditIN->text().isEmpty());
    QCOMPARE(enabledKeys(), startState);
    keys(QStringLiteral("A")); // the "(" before "Очистить" still counts
    QCOMPARE(enabledKeys(), operandStateWithClosing);

    // N2Click returns to the main menu, and btnTablClick opens the window again with an empty
    // field.
    frmTable->N2Click(); // ... and across showings, which clear the field
    frmMain->btnTablClick();
    QVERIFY(frmTable->EditIN->text().isEmpty());
    QCOMPARE(enabledKeys(), startState);
    keys(QStringLiteral("B )"));
    QCOMPARE(enabledKeys(), operandState);
}

void ExpressionWindowTest::shouldOfferMoreLettersOnRightButton()
{
    openKeypad();
    QTest::mousePress(frmTable->btnC, Qt::RightButton);
    QVERIFY(frmTable->PopupMenuVar->isVisible());
    QString letters;
    for (QAction* item : frmTable->PopupMenuVar->actions())
        letters += item->text();
    // Capitals beyond A–D, in order, with no V, which the help text lists as a spelling of
    // disjunction.
    QCOMPARE(letters, QStringLiteral("EFGHIJKLMNOPQRSTUWXYZ"));

    frmTable->findChild<QAction*>(QStringLiteral("K1"))->trigger();
    frmTable->PopupMenuVar->hide();
    QCOMPARE(frmTable->EditIN->text(), QStringLiteral("K"));
    QCOMPARE(enabledKeys(), operandState);
    // btnA is disabled after the operand K, so a right press on it opens nothing.
    QTest::mousePress(frmTable->btnA, Qt::RightButton); // disabled: no pop-up
    QVERIFY(!frmTable->PopupMenuVar->isVisible());
}

void ExpressionWindowTest::shouldTurnTypedLettersIntoCapitals()
{
    openKeypad();
    QTest::mouseClick(frmTable->btnKeyboard, Qt::LeftButton);
    // The keyboard button enables the field and disables itself.
    QVERIFY(frmTable->EditIN->isEnabled() && !frmTable->btnKeyboard->isEnabled());
    QTest::keyClicks(frmTable->EditIN, QStringLiteral("a*(b+"));
    // Key_unknown with text mimics input from an input method; lower-case ё arrives as Ё.
    QTest::sendKeyEvent(QTest::Click, frmTable->EditIN, Qt::Key_unknown, QStringLiteral("ё"),
                        Qt::NoModifier);
    QCOMPARE(frmTable->EditIN->text(), QStringLiteral("A*(B+Ё"));
    // What Windows-1251 cannot write is not taken, typed or pasted.
    QTest::sendKeyEvent(QTest::Click, frmTable->EditIN, Qt::Key_unknown, QStringLiteral("中"),
                        Qt::NoModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("x中y"));
    frmTable->EditIN->paste();
    // From "x中y" only X and Y are kept, in capitals.
    QCOMPARE(frmTable->EditIN->text(), QStringLiteral("A*(B+ЁXY"));
    QCOMPARE(enabledKeys(), startState); // typing leaves keypad and counters alone
    // The field already holds an unclosed "(", yet openParens stays 0 because typing never touches
    // it.
    QCOMPARE(frmTable->openParens, 0);
    frmTable->EditIN->setCursorPosition(0);
    keys(QStringLiteral("C")); // a key appends at the end wherever the caret is
    QCOMPARE(frmTable->EditIN->text(), QStringLiteral("A*(B+ЁXYC"));
}

void ExpressionWindowTest::shouldCopyChosenTextIntoField_data()
{
    // Columns: the teacher box text and the field text expected after a click on that box.
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QString>("field");
    QTest::addRow("lines joined, capitals") << "a*\nB"
                                            << "A*B";
    // \r\n, a lone \r and a trailing line end are all removed.
    QTest::addRow("every line end dropped") << "A\r\n*\rB\r\n"
                                            << "A*B";
    QTest::addRow("no-break space kept") << "A\u00a0*B"
                                         << "A\u00a0*B";
    QTest::addRow("empty box empties the field") << ""
                                                 << "";
}

void ExpressionWindowTest::shouldCopyChosenTextIntoField()
{
    QFETCH(QString, teacher);
    openKeypad();
    keys(QStringLiteral("A"));
    frmTable->MemoTeacher->setPlainText(teacher);
    // One click in the teacher box replaces the field with its whole text.
    QTest::mouseClick(frmTable->MemoTeacher->viewport(), Qt::LeftButton);
    QTEST(frmTable->EditIN->text(), "field");

    frmTable->ListBoxLast->addItems({QStringLiteral("C+D"), QStringLiteral("A<>B")});
    const QRect second = frmTable->ListBoxLast->visualItemRect(frmTable->ListBoxLast->item(1));
    QTest::mouseClick(frmTable->ListBoxLast->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(frmTable->EditIN->text(), QStringLiteral("A<>B"));
    // Copying leaves the keypad as the earlier "A" left it, whatever the copied text is.
    QCOMPARE(enabledKeys(), operandState); // the keypad stays as it was
}

void ExpressionWindowTest::shouldStartFocusAtFirstInTabOrder()
{
    openKeypad();
    frmTable->activateWindow();
    // The focus ring is read only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(frmTable));
    // The field is disabled until keyboard entry is on: "Начать" takes the focus.
    QCOMPARE(
        testsupport::focusRing(frmTable).join(QLatin1Char(' ')),
        QStringLiteral("btnStart btnA btnB btnC btnD btnCON btnDIS btnIMPL btnEQU btnINV btnXOR "
                       "btnOP btnCL ButtonClear btnKeyboard ListBoxLast MemoTeacher EditIN"));
}

void ExpressionWindowTest::shouldShowHelpText()
{
    openKeypad();
    // N1 is the help action; its text goes to the recorder.
    frmTable->N1->trigger();
    QCOMPARE(boxes_->last().caption, QStringLiteral("Справка"));
    // Help lines are joined with \r\n: 11 lines, the seventh of them empty.
    const QStringList lines = boxes_->last().text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.at(1), QStringLiteral("+,V,\\/ - Дизъюнкция"));
    QCOMPARE(lines.at(2), QStringLiteral("*,/\\ - Конъюнкция"));
    QVERIFY(lines.at(6).isEmpty());
}

// Texts refused with no box, no list entry and no change of window.
void ExpressionWindowTest::shouldRefuseTooShortExpressionsSilently_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("empty") << "";
    QTest::addRow("one variable") << "A";
    // As the listed "(A)*B" for "(A)*()B" shows, empty pairs are dropped from the remembered text.
    // Here that leaves nothing, or a single letter.
    QTest::addRow("pairs laid bare by a removal") << "(())";
    QTest::addRow("variable among empty pairs") << "()A()";
}

void ExpressionWindowTest::shouldRefuseTooShortExpressionsSilently()
{
    QFETCH(QString, text);
    openKeypad();
    frmTable->EditIN->setText(text);
    start();
    QCOMPARE(boxes_->count(), 0);
    QCOMPARE(frmTable->ListBoxLast->count(), 0);
    QVERIFY(frmTable->isVisible() && !frmTableCr->isVisible());
    // The field is left exactly as it was.
    QCOMPARE(frmTable->EditIN->text(), text);
}

void ExpressionWindowTest::shouldHandOnAndRememberExpressionOnce()
{
    openKeypad();
    keys(QStringLiteral("A * B"));
    QString seenByTable;
    // Runs as the warning appears and records what the field holds at that moment.
    boxes_->onBox = [&seenByTable](const common::BoxRequest&) {
        seenByTable = frmTable->EditIN->text();
    };
    start();
    // Only the first accepted Start of a run shows the "Предупреждение" box.
    QCOMPARE(boxes_->count(), 1);
    QCOMPARE(boxes_->last().caption, QStringLiteral("Предупреждение"));
    QCOMPARE(seenByTable, QStringLiteral("A*B"));
    QVERIFY(frmTableCr->isVisible() && !frmTable->isVisible());

    for (const QString& next : {QStringLiteral("A * B"), QStringLiteral("( A + B ) => C")}) {
        // The window is swapped back by hand, with no other state reset.
        frmTableCr->hide(); // as its "Назад" does
        frmTable->show();
        keys(next);
        start();
    }
    QCOMPARE(boxes_->count(), 1); // no second warning
    // The repeated "A*B" is not listed again; new entries go at the end.
    QCOMPARE(frmTable->ListBoxLast->count(), 2);
    QCOMPARE(frmTable->ListBoxLast->item(1)->text(), QStringLiteral("(A+B)=>C"));
}

void ExpressionWindowTest::shouldRefuseExpressionTheEngineRejects_data()
{
    // Columns: text typed into the field, the entry remembered in the list, and the expression
    // quoted at the end of the error box.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("normalized");
    QTest::addRow("operand missing") << "a*"
                                     << "A*"
                                     << "A*";
    // The empty pair is dropped from the list entry but kept in the quoted expression.
    QTest::addRow("empty pair inside") << "(A)*()B"
                                       << "(A)*B"
                                       << "(A)*()B";
    // The list keeps "&"; the error box writes it as "*".
    QTest::addRow("unclosed group, other spelling") << "a&(b"
                                                    << "A&(B"
                                                    << "A*(B";
    QTest::addRow("double negation") << "¬¬A"
                                     << "¬¬A"
                                     << "¬¬A";
    QTest::addRow("surplus closing") << "A*B)"
                                     << "A*B)"
                                     << "A*B)";
}

void ExpressionWindowTest::shouldRefuseExpressionTheEngineRejects()
{
    QFETCH(QString, typed);
    QFETCH(QString, listed);
    QFETCH(QString, normalized);
    openKeypad();
    frmTable->EditIN->setText(typed);
    // Read back after setText, because the field upper-cases what it is given ("a*" becomes "A*").
    const QString field = frmTable->EditIN->text();
    start();
    // The text is remembered and the warning shown as for any other; only
    // the truth-table window is not built from it.
    QCOMPARE(boxes_->count(), 2);
    QCOMPARE(boxes_->boxes.front().caption, QStringLiteral("Предупреждение"));
    QCOMPARE(boxes_->last().caption, QStringLiteral("Ошибка"));
    QCOMPARE(boxes_->last().icon, common::BoxIcon::None);
    QVERIFY2(boxes_->last().text.endsWith(QStringLiteral("\nВыражение: ") + normalized),
             qPrintable(boxes_->last().text));
    QVERIFY(frmTable->warningShown);
    QCOMPARE(frmTable->ListBoxLast->count(), 1);
    QCOMPARE(frmTable->ListBoxLast->item(0)->text(), listed);
    // The pupil can mend the text.
    QCOMPARE(frmTable->EditIN->text(), field);
    QVERIFY(frmTable->isVisible() && !frmTableCr->isVisible());
}

void ExpressionWindowTest::shouldAnswerStartAtOnceForTheLongestText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: refused without a box
    // half is 16383: "A" plus 16383 copies of "+A" gives exactly 32767 characters.
    const int half = 32767 / 2;           // the entry field holds 32767 characters
    // Signs sit at positions 2, 4, 6, and so on, so the 257th "+", the first over 256, is at
    // position 2×257 = 514.
    QTest::addRow("a sum") << QStringLiteral("A") + QStringLiteral("+A").repeated(half)
                           << "В позиции 514 лишняя операция «+»: в выражении может быть не "
                              "больше 256 знаков операций.";
    // Every pair is empty and dropped, leaving nothing, so the text is refused silently.
    QTest::addRow("nested empty pairs")
        << QStringLiteral("(").repeated(half) + QStringLiteral(")").repeated(half) << "";
}

void ExpressionWindowTest::shouldAnswerStartAtOnceForTheLongestText()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    openKeypad();
    frmTable->EditIN->setText(text);
    QCOMPARE(frmTable->EditIN->text(), text);
    QElapsedTimer timer;
    timer.start();
    start();
    const qint64 elapsed = timer.elapsed();
    qInfo("\"Начать\" answered in %lld ms", static_cast<long long>(elapsed));
    // Start must answer within 100 ms even at the field's full length.
    QVERIFY2(elapsed < 100, qPrintable(QString::number(elapsed)));
    QCOMPARE(boxes_->count(), message.isEmpty() ? 0 : 2);
    if (!message.isEmpty()) {
        // The box names the limit and shows only the start of the expression.
        QVERIFY2(boxes_->last().text.startsWith(message + QStringLiteral("\nВыражение: A+A+")),
                 qPrintable(boxes_->last().text.left(300)));
        // The box quotes only the start of the expression, so it stays under 200 characters longer
        // than the message.
        QVERIFY(boxes_->last().text.size() < message.size() + 200);
    }
    QCOMPARE(frmTable->ListBoxLast->count(), message.isEmpty() ? 0 : 1);
    QVERIFY(frmTable->isVisible() && !frmTableCr->isVisible());
}

void ExpressionWindowTest::shouldDrawTheWindow()
{
    // A screenshot is taken only when SCREENSHOT_DIR names where to put it.
    if (qEnvironmentVariableIsEmpty("SCREENSHOT_DIR"))
        QSKIP("SCREENSHOT_DIR is not set");
    openKeypad();
    keys(QStringLiteral("¬ ( A + B ) * C"));
    frmTable->ListBoxLast->addItems({QStringLiteral("A*B"), QStringLiteral("(A+B)=>C")});
    frmTable->MemoTeacher->setPlainText(QStringLiteral("A<->B"));
    testsupport::saveScreenshot(frmTable, QStringLiteral("veritabula-expression-window"));
}

int main(int argc, char** argv)
{
    common::Application app(argc, argv, QStringLiteral("Veritabula"));
    // Windows closing mid-test must not end the test's event loop; the close test checks that the
    // program ends the run itself.
    app.setQuitOnLastWindowClosed(false);
    ExpressionWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_expressionwindow.moc"
