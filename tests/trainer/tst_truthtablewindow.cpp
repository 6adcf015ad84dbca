/*
 * Tests the truth-table exercise window: it builds a grid from the expression typed in the
 * expression window, grades a pupil's filled grid, frames the wrong cells and sends a result line
 * to the teacher's server. Each test gets fresh windows from init and loses them in cleanup, with
 * the temporary folder and a box recorder around them. fillGrid writes an Answer into the grid row
 * by row, optionally spoiling cells from the bottom up. showExercise sets the entry field first
 * and then shows the window, so the window finds the expression when it is shown. Recorders catch
 * every message box, so none waits for a click.
 */
#include "application.h"
#include "exercise.h"
#include "expressionwindow.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "program.h"
#include "teacherlink.h"
#include "testsupport.h"
#include "text.h"
#include "truthtablewindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace veritabula;

namespace {

// The expected answer to an exercise: the captions of the columns, the last
// one "F", and the rows of 0 and 1, the first all zeros, the first variable
// the highest bit.
struct Answer
{
    // Column headers in grid order, the first variable first.
    QStringList captions;
    // One string per grid row below the header; character c is the cell of column c.
    QStringList rows;
};

// A, B and A*B: only the row "11" gives F = 1.
const Answer AandB{{"A", "B", "F"}, {"000", "010", "100", "111"}};

// F is A*B+C*D, with both conjunctions as columns of their own; for example "0011011" has C = D =
// 1, so C*D = 1 and F = 1.
const Answer TwoConjunctions{{"A", "B", "C", "D", "A*B", "C*D", "F"},
                             {"0000000", "0001000", "0010000", "0011011", "0100000", "0101000",
                              "0110000", "0111011", "1000000", "1001000", "1010000", "1011011",
                              "1100101", "1101101", "1110101", "1111111"}};

// Fills the grid with the answer, except for `spoiled` cells, which get the
// wrong value (headers a wrong caption), starting from the last row.
void fillGrid(TfrmTableCr* window, const Answer& answer, int spoiled = 0)
{
    // Row 0 of the grid holds the captions, so answer row r - 1 goes to grid row r.
    QTableWidget* grid = window->StringGrid;
    auto put = [grid](int column, int row, const QString& text) {
        grid->setItem(row, column, new QTableWidgetItem(text));
    };
    const int columns = int(answer.captions.size());
    const int rows = int(answer.rows.size());
    for (int c = 0; c < columns; ++c)
        put(c, 0, answer.captions.at(c));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < columns; ++c)
            put(c, r, answer.rows.at(r - 1).mid(c, 1));
    }
    // Spoiled cell k goes to row rows - k / columns and column k % columns: with 7 columns and 16
    // rows, k = 0 and 1 hit row 16 in columns 0 and 1, and k = 7 starts row 15; once k reaches
    // rows * columns the header is hit.
    for (int k = 0; k < spoiled; ++k) {
        const int row = rows - k / columns;
        const int column = k % columns;
        // "1" becomes "0" and anything else becomes "1", so a caption turns into the wrong caption
        // "1".
        put(column, row, grid->item(row, column)->text() == "1" ? "0" : "1");
    }
}

// The field is set before the window is shown, because the test reads the grid right after
// showing.
void showExercise(const QString& expression)
{
    frmTable->EditIN->setText(expression);
    frmTableCr->show();
}

} // namespace

class TruthTableWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldLayOutTheGridForTheExpression();
    void shouldCentreEveryShowingWithinTheScreen();
    void shouldOfferEveryCaptionOnceInRandomOrder();
    void shouldBuildOnlyWhatTheKeypadLetsThrough_data();
    void shouldBuildOnlyWhatTheKeypadLetsThrough();
    void shouldRefuseDigitsInTheHeaderAndCaptionsBelowIt();
    void shouldGradeTheCheckedGrid_data();
    void shouldGradeTheCheckedGrid();
    void shouldKeepFramesUntilTheCellChanges();
    void shouldKeepAFrameWhileTheCellStaysTheSame_data();
    void shouldKeepAFrameWhileTheCellStaysTheSame();
    void shouldDrawTheCellFramesOverTheWhiteEdge();
    void shouldForgetThePreviousExpressionAfterGoingBack();
    void shouldEndTheRunWhenTheTableCloses();
    void shouldSendTheResultLineAfterAWholeExercise();

private:
    // Made in init before the windows and dropped in cleanup after them.
    std::unique_ptr<testsupport::TemporaryCurrentFolder> folder_;
    // Catches any box a test does not look at, so that none waits for a click.
    std::unique_ptr<common::MessageBoxRecorder> strayBoxes_;
};

void TruthTableWindowTest::init()
{
    folder_ = std::make_unique<testsupport::TemporaryCurrentFolder>();
    strayBoxes_ = std::make_unique<common::MessageBoxRecorder>();
    // The folder and the recorder exist before any window is made.
    createWindows();
}

void TruthTableWindowTest::cleanup()
{
    // Windows go first, so none outlives the recorder or the folder it may use.
    destroyWindows();
    strayBoxes_.reset();
    folder_.reset();
}

void TruthTableWindowTest::shouldLayOutTheGridForTheExpression()
{
    common::MessageBoxRecorder recorder;
    showExercise("A*B+C*D");
    QCOMPARE(frmTableCr->lblEval->text(), QStringLiteral("Выражение: A*B+C*D"));
    QTableWidget* grid = frmTableCr->StringGrid;
    // Seven columns for the seven captions; 17 rows are the header plus 2^4 combinations of four
    // variables.
    QCOMPARE(grid->columnCount(), 7);
    QCOMPARE(grid->rowCount(), 17);
    // The answer keeps one more column than the grid: its captions start with an empty entry.
    QCOMPARE(AnswerColCount, 8);
    QCOMPARE(AnswerRowCount, 17);
    QCOMPARE(AnswerCaptions, (strarray{"", "A", "B", "C", "D", "A*B", "C*D", "F"}));
    for (int c = 0; c < 7; ++c) {
        // The header row starts empty, so the pupil picks every caption.
        QCOMPARE(grid->item(0, c) ? grid->item(0, c)->text() : QString(), QString());
        QCOMPARE(grid->rowHeight(c), 24);
    }

    const QFontMetrics metrics(grid->font());
    int widest = 0;
    for (const QString& caption : QStringList{"A", "B", "C", "D", "A*B", "C*D", "F"})
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    // 1.8 times the widest caption, to the nearest whole number (halves to
    // even), plus 3.
    const int width = static_cast<int>(std::nearbyint(1.8 * widest)) + 3;
    for (int c = 0; c < 7; ++c)
        QCOMPARE(grid->columnWidth(c), width);

    const QRect group = frmTableCr->GroupOper->geometry();
    // QRect's bottom is the last pixel row, so the group box starts directly below the grid.
    QCOMPARE(group.top(), grid->geometry().bottom() + 1);
    QCOMPARE(group.left(), 20);
    // The grid is at most its seven columns plus 15 pixels wide.
    QVERIFY(grid->width() <= 7 * grid->columnWidth(0) + 15);
    QVERIFY(frmTableCr->centralWidget()->rect().contains(group));
    QCOMPARE(recorder.count(), 0);
}

void TruthTableWindowTest::shouldCentreEveryShowingWithinTheScreen()
{
    common::MessageBoxRecorder recorder;
    const QRect area = frmTableCr->screen()->availableGeometry();
    QRect first;
    // Ten variables give the largest table; the second "A*B" shows the same table again.
    for (const char* expression : {"A*B*C*D*E*F*G*H*I*J", "A*B", "A*B"}) {
        showExercise(expression);
        const QRect outer = frmTableCr->frameGeometry();
        QVERIFY2(area.contains(outer), expression);
        // The outer frame, title bar included, sits in the middle of the available area, rounded
        // down.
        QCOMPARE(outer.topLeft(), area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                                          (area.height() - outer.height()) / 2));
        const QRect check(frmTableCr->btnCheck->mapToGlobal(QPoint(0, 0)),
                          frmTableCr->btnCheck->size());
        QVERIFY2(area.contains(check), expression);
        // Shown again for the same table, the window comes back to the same place.
        if (first.isValid())
            QCOMPARE(outer, first);
        else if (QLatin1String(expression) == QLatin1String("A*B"))
            first = outer;
        // Going back hides the window, so the next round shows it afresh.
        frmTableCr->N2Click();
    }
}

void TruthTableWindowTest::shouldOfferEveryCaptionOnceInRandomOrder()
{
    const QStringList inColumnOrder = {"A", "B", "C", "D", "A*B", "C*D", "F"};
    int inOrder = 0;
    for (int round = 0; round < 4; ++round) {
        showExercise("A*B+C*D");
        QStringList offered;
        for (int i = 0; i < frmTableCr->ListOper->count(); ++i)
            offered.append(frmTableCr->ListOper->item(i)->text());
        // Counts rounds whose list came out in column order.
        if (offered == inColumnOrder)
            ++inOrder;
        // Sorted, both lists must match, so every caption is offered exactly once.
        std::sort(offered.begin(), offered.end());
        QStringList expected = inColumnOrder;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(offered, expected);
        frmTableCr->N2Click();
    }
    // One round in column order by chance is allowed out of four; two or more fail.
    QVERIFY(inOrder < 2);

    // Without any operation the last variable's column is headed F.
    showExercise("A");
    QCOMPARE(frmTableCr->StringGrid->columnCount(), 1);
    QCOMPARE(frmTableCr->ListOper->count(), 1);
    QCOMPARE(frmTableCr->ListOper->item(0)->text(), QStringLiteral("F"));
}

void TruthTableWindowTest::shouldBuildOnlyWhatTheKeypadLetsThrough_data()
{
    QTest::addColumn<QString>("expression");
    // Rows 1 means only the header row.
    QTest::addColumn<int>("columns"); // 0: an empty grid, nothing to check
    QTest::addColumn<int>("rows");
    QTest::addRow("empty") << "" << 0 << 1;
    QTest::addRow("an operand that names no column") << "A+1" << 0 << 1;
    QTest::addRow("an operator without its operand") << "A*" << 0 << 1;
    QTest::addRow("eleven variables") << "A+B+C+D+E+F+G+H+I+J+K" << 0 << 1;
    // Ten variables and nine operations give 19 columns, and 2^10 + 1 = 1025 rows.
    QTest::addRow("ten variables") << "A+B+C+D+E+F+G+H+I+J" << 19 << 1025;
    // One variable repeated: 51 columns, and 2 + 1 = 3 rows.
    QTest::addRow("fifty operations") << "A" + QStringLiteral("+A").repeated(50) << 51 << 3;
    QTest::addRow("fifty-one operations") << "A" + QStringLiteral("+A").repeated(51) << 0 << 1;
    // "A" and 16383 times "+A" make 32767 characters.
    QTest::addRow("the longest text of the entry field")
        << "A" + QStringLiteral("+A").repeated(32767 / 2) << 0 << 1;
}

void TruthTableWindowTest::shouldBuildOnlyWhatTheKeypadLetsThrough()
{
    QFETCH(QString, expression);
    QFETCH(int, columns);
    QFETCH(int, rows);
    // Showing another table first checks that the new expression replaces its grid.
    showExercise("A*B");
    frmTableCr->N2Click();
    showExercise(expression);
    QCOMPARE(frmTableCr->StringGrid->columnCount(), columns);
    QCOMPARE(frmTableCr->StringGrid->rowCount(), rows);
    // The answer always has the extra leading column, even for an empty grid.
    QCOMPARE(AnswerColCount, columns + 1);
    QCOMPARE(AnswerRowCount, rows);
    QCOMPARE(frmTableCr->ListOper->count(), columns);
    // Check is available only when there is a grid to grade.
    QCOMPARE(frmTableCr->btnCheck->isEnabled(), columns > 0);
}

void TruthTableWindowTest::shouldRefuseDigitsInTheHeaderAndCaptionsBelowIt()
{
    common::MessageBoxRecorder recorder;
    showExercise("A*B");
    QTableWidget* grid = frmTableCr->StringGrid;
    // A cell of the header row.
    grid->setCurrentCell(0, 1);
    // Two digit buttons, key 1 and key X each raise one error box, and the cell stays empty.
    frmTableCr->btn0Click();
    frmTableCr->btn1Click();
    QTest::keyClick(grid, Qt::Key_1);
    QTest::keyClick(grid, Qt::Key_X);
    QCOMPARE(recorder.count(), 4);
    for (const common::BoxRequest& box : recorder.boxes)
        QCOMPARE(box.text + box.caption, QStringLiteral("Это строка для операцийОшибка"));
    QVERIFY(!grid->item(0, 1));

    recorder.clear();
    // A value cell below the header: choosing a caption there gives a different error box.
    grid->setCurrentCell(2, 0);
    frmTableCr->ListOper->setCurrentRow(0);
    frmTableCr->ListOperClick();
    QCOMPARE(recorder.last().text + recorder.last().caption,
             QStringLiteral("Это строка для вычисленийОшибка"));
    QVERIFY(!grid->item(2, 0));

    // In the header row a clicked item is written and stays in the list.
    recorder.clear();
    grid->setCurrentCell(0, 2);
    QListWidget* list = frmTableCr->ListOper;
    const QString text = list->item(1)->text();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(grid->item(0, 2)->text(), text);
    QCOMPARE(list->count(), 3);

    // Below the header the buttons and the keys 0 and 1 write; other keys
    // change nothing, not even the current cell.
    grid->setCurrentCell(1, 0);
    // The second button overwrites the first: the cell holds "0".
    QTest::mouseClick(frmTableCr->btn1, Qt::LeftButton);
    QTest::mouseClick(frmTableCr->btn0, Qt::LeftButton);
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("0"));
    grid->setCurrentCell(2, 1);
    // Of "12a " only the 1 is written; the 2, the letter and the space change nothing.
    QTest::keyClicks(grid, "12a ");
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("1"));
    QCOMPARE(grid->currentRow(), 2);
    QCOMPARE(grid->currentColumn(), 1);
    QCOMPARE(recorder.count(), 0);
}

void TruthTableWindowTest::shouldGradeTheCheckedGrid_data()
{
    // From the rows below: 0 errors give 5, 1 or 2 give 4, 3 or 4 give 3, 5 and more give 2.
    QTest::addColumn<int>("spoiled");
    QTest::addColumn<QString>("text");
    QTest::addRow("perfect") << 0 << "Количество ошибок: 0, Оценка: 5";
    QTest::addRow("one") << 1 << "Количество ошибок: 1, Оценка: 4";
    QTest::addRow("two") << 2 << "Количество ошибок: 2, Оценка: 4";
    QTest::addRow("three") << 3 << "Количество ошибок: 3, Оценка: 3";
    QTest::addRow("four") << 4 << "Количество ошибок: 4, Оценка: 3";
    QTest::addRow("five") << 5 << "Количество ошибок: 5, Оценка: 2";
    QTest::addRow("eleven") << 11 << "Количество ошибок: 11, Оценка: 2";
}

void TruthTableWindowTest::shouldGradeTheCheckedGrid()
{
    QFETCH(int, spoiled);
    QFETCH(QString, text);
    common::MessageBoxRecorder recorder;
    showExercise("A*B+C*D");

    // Eleven spoiled cells take all of row 16 and columns 0 to 3 of row 15.
    fillGrid(frmTableCr, TwoConjunctions, spoiled);
    QTest::mouseClick(frmTableCr->btnCheck, Qt::LeftButton);
    QCOMPARE(recorder.last().text, text);
    QCOMPARE(recorder.last().caption, QStringLiteral("Результат"));
    QCOMPARE(recorder.last().icon, common::BoxIcon::None);
    QCOMPARE(recorder.last().buttons, common::BoxButtons::Ok);
}

void TruthTableWindowTest::shouldKeepFramesUntilTheCellChanges()
{
    common::MessageBoxRecorder recorder;
    showExercise("A*B+C*D");
    QTableWidget* grid = frmTableCr->StringGrid;
    fillGrid(frmTableCr, TwoConjunctions, 2); // row 16, columns 0 and 1
    // A right caption in the wrong column counts there: the values belong to
    // the column's place, not to the header chosen.
    grid->item(0, 0)->setText("B");
    grid->item(0, 1)->setText("A");
    frmTableCr->btnCheckClick();
    // Two swapped headers and two spoiled values make four errors, grade 3.
    QCOMPARE(recorder.last().text, QStringLiteral("Количество ошибок: 4, Оценка: 3"));
    // Both swapped header cells and both spoiled cells of row 16 carry a frame.
    for (const CellRef& cell : {CellRef{0, 0}, CellRef{1, 0}, CellRef{0, 16}, CellRef{1, 16}})
        QVERIFY(frmTableCr->isMarkedWrong(cell.column, cell.row));
    QVERIFY(!frmTableCr->isMarkedWrong(2, 16));
    testsupport::saveScreenshot(frmTableCr, QStringLiteral("exercise-checked"));

    // Scrolled out of view and back, the frame stays; changing the cell ends it.
    grid->scrollToBottom();
    grid->scrollToTop();
    // Writing 1 in row 16, column 0 restores its right value and ends its frame alone.
    grid->setCurrentCell(16, 0);
    frmTableCr->btn1->click(); // the last row holds 1 everywhere
    QVERIFY(!frmTableCr->isMarkedWrong(0, 16));
    QVERIFY(frmTableCr->isMarkedWrong(1, 16));

    grid->scrollToBottom();
    grid->setCurrentCell(1, 0);
    // The top edge of row 16, column 1, as painted in the viewport, is the frame colour.
    const QRect cell = grid->visualRect(grid->model()->index(16, 1));
    const QImage shown = grid->viewport()->grab().toImage();
    QVERIFY(shown.rect().contains(cell.center()));
    QCOMPARE(shown.pixelColor(cell.center().x(), cell.top()), QColor(255, 100, 100));

    // One cell fixed leaves three errors.
    frmTableCr->btnCheckClick();
    QCOMPARE(recorder.last().text, QStringLiteral("Количество ошибок: 3, Оценка: 3"));
    frmTableCr->N2Click();
    // Shown again after going back, the window carries no frames.
    showExercise("A*B+C*D");
    QVERIFY(!frmTableCr->isMarkedWrong(1, 16));
}

void TruthTableWindowTest::shouldKeepAFrameWhileTheCellStaysTheSame_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("sameAgain");
    // Row 4 is the last value row of A*B, where every cell is 1.
    QTest::addRow("the same digit again") << 4 << true;
    QTest::addRow("the other digit") << 4 << false;
    QTest::addRow("the same caption again") << 0 << true;
    QTest::addRow("another caption") << 0 << false;
}

void TruthTableWindowTest::shouldKeepAFrameWhileTheCellStaysTheSame()
{
    QFETCH(int, row);
    QFETCH(bool, sameAgain);
    common::MessageBoxRecorder recorder;
    showExercise("A*B");
    fillGrid(frmTableCr, AandB);
    QTableWidget* grid = frmTableCr->StringGrid;
    const QString right = grid->item(row, 0)->text();
    // In the header, column 0 expects A, so B is wrong; a value is flipped.
    const QString wrong = row == 0 ? QStringLiteral("B") : right == "1" ? "0" : "1";
    grid->item(row, 0)->setText(wrong);
    frmTableCr->btnCheckClick();
    QVERIFY(frmTableCr->isMarkedWrong(0, row));

    grid->setCurrentCell(row, 0);
    // The wrong text again keeps the frame; the right text ends it.
    const QString entered = sameAgain ? wrong : right;
    if (row == 0) {
        QListWidget* list = frmTableCr->ListOper;
        // A caption is entered through the list, as in the header only the list writes.
        list->setCurrentItem(list->findItems(entered, Qt::MatchExactly).value(0));
        frmTableCr->ListOperClick();
    } else {
        // A digit is entered with its key.
        QTest::keyClicks(grid, entered);
    }
    QCOMPARE(grid->item(row, 0)->text(), entered);
    QCOMPARE(frmTableCr->isMarkedWrong(0, row), sameAgain);
}

void TruthTableWindowTest::shouldDrawTheCellFramesOverTheWhiteEdge()
{
    common::MessageBoxRecorder recorder;
    showExercise("A*B");
    // Every cell is empty, so every cell, header included, is wrong.
    frmTableCr->btnCheckClick(); // every cell is empty, so every cell is wrong
    QTableWidget* grid = frmTableCr->StringGrid;
    const QImage shown = grid->viewport()->grab().toImage();
    const QColor red(255, 100, 100);
    // Column 0 keeps its left side and the header row its top side.
    const QRect header = grid->visualRect(grid->model()->index(0, 1));
    const QRect value = grid->visualRect(grid->model()->index(2, 0));
    // The header cell lies on the viewport's top edge and the value cell on its left edge, yet
    // both show their frame at pixel 0.
    QCOMPARE(header.top(), 0);
    QCOMPARE(value.left(), 0);
    QCOMPARE(shown.pixelColor(header.center().x(), 0), red);
    QCOMPARE(shown.pixelColor(0, value.center().y()), red);
    // Past the last column the edge is white.
    QCOMPARE(shown.pixelColor(shown.width() - 1, value.center().y()), QColor(Qt::white));
}

void TruthTableWindowTest::shouldForgetThePreviousExpressionAfterGoingBack()
{
    common::MessageBoxRecorder recorder;
    showExercise("A*B+C*D");
    fillGrid(frmTableCr, TwoConjunctions);
    frmTableCr->N2Click();
    QVERIFY(!frmTableCr->isVisible());
    QVERIFY(frmTable->isVisible());

    showExercise("A+B");
    QTableWidget* grid = frmTableCr->StringGrid;
    QCOMPARE(frmTableCr->lblEval->text(), QStringLiteral("Выражение: A+B"));
    // A+B gives three columns and 1 + 4 rows, all empty.
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->rowCount(), 5);
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c)
            QVERIFY(!grid->item(r, c) || grid->item(r, c)->text().isEmpty());
    }
    QCOMPARE(frmTableCr->ListOper->count(), 3);
    QCOMPARE(AnswerCaptions, (strarray{"", "A", "B", "F"}));
    frmTableCr->btnCheckClick();
    // Every one of the 3 * 5 = 15 cells is empty and counts as an error.
    QCOMPARE(recorder.last().text, QStringLiteral("Количество ошибок: 15, Оценка: 2"));
}

void TruthTableWindowTest::shouldEndTheRunWhenTheTableCloses()
{
    common::MessageBoxRecorder recorder;
    showExercise("A*B");
    frmMain->hide();
    // Closing the table ends the run: the hidden main menu stays hidden and no box asks anything.
    QVERIFY(frmTableCr->close());
    QVERIFY(!frmTableCr->isVisible());
    QVERIFY(!frmMain->isVisible());
    QCOMPARE(recorder.count(), 0);
}

void TruthTableWindowTest::shouldSendTheResultLineAfterAWholeExercise()
{
    QTcpServer server;
    // Any free port on localhost.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    common::MessageBoxRecorder recorder;

    // The fields and the button are found by object name and used as a pupil would.
    frmMain->findChild<QLineEdit*>("EditIP")->setText("127.0.0.1");
    frmMain->findChild<QLineEdit*>("EditPort")->setText(QString::number(server.serverPort()));
    frmMain->findChild<QLineEdit*>("EditName")->setText("Ученик");
    QTest::mouseClick(frmMain->findChild<QPushButton*>("btnTabl"), Qt::LeftButton);
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket* peer = server.nextPendingConnection();
    QTRY_VERIFY(frmTable->ClientSocket->isConnected());

    // The key sequence must give "A*B+C*D", and each key must be enabled when reached.
    for (const char* key : {"btnA", "btnDIS", "btnB", "btnCON", "btnC", "btnDIS", "btnD"}) {
        auto* button = frmTable->findChild<QPushButton*>(key);
        QVERIFY2(button && button->isEnabled(), key);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(frmTable->EditIN->text(), QStringLiteral("A*B+C*D"));
    // Start opens the truth-table window for the typed expression.
    QTest::mouseClick(frmTable->btnStart, Qt::LeftButton);
    QVERIFY(frmTableCr->isVisible());
    // Drops any box from the opening, so recorder.last() is the result box.
    recorder.clear();

    // Headers from the list, values with the buttons, as a pupil does.
    QTableWidget* grid = frmTableCr->StringGrid;
    QListWidget* list = frmTableCr->ListOper;
    // Headers from the list: the current header cell takes the clicked caption.
    for (int c = 0; c < 7; ++c) {
        grid->setCurrentCell(0, c);
        const QString& caption = TwoConjunctions.captions.at(c);
        QListWidgetItem* item = list->findItems(caption, Qt::MatchExactly).value(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    // Values with the buttons: 1 where the answer holds '1', 0 elsewhere.
    for (int r = 1; r <= 16; ++r) {
        for (int c = 0; c < 7; ++c) {
            grid->setCurrentCell(r, c);
            const bool one = TwoConjunctions.rows.at(r - 1).at(c) == QLatin1Char('1');
            QTest::mouseClick(one ? frmTableCr->btn1 : frmTableCr->btn0, Qt::LeftButton);
        }
    }

    // The line leaves only after the pupil has closed the result box.
    QByteArray beforeClosing = "not asked";
    // Runs while the result box is up: waits up to 200 ms for the server to receive anything.
    recorder.onBox = [&](const common::BoxRequest&) {
        peer->waitForReadyRead(200);
        beforeClosing = peer->readAll();
    };
    QTest::mouseClick(frmTableCr->btnCheck, Qt::LeftButton);
    QCOMPARE(recorder.last().text, QStringLiteral("Количество ошибок: 0, Оценка: 5"));
    // Nothing had come while the box was showing.
    QCOMPARE(beforeClosing, QByteArray());

    // The label text carries its own prefix, so it shows up twice in the line; the line ends with
    // the error count and has no line end.
    const QByteArray expected = common::toCp1251(
        QStringLiteral("Имя: Ученик, Выражение: Выражение: A*B+C*D, Количество ошибок: 0"));
    QByteArray received;
    // Collects until the line's length has arrived; the exact comparison then also rules out extra
    // bytes.
    QTRY_VERIFY((received += peer->readAll()).size() >= expected.size());
    QCOMPARE(received, expected);
}

int main(int argc, char** argv)
{
    common::Application app(argc, argv, QStringLiteral("Veritabula"));
    TruthTableWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_truthtablewindow.moc"
