/*
 * Tests Korventa's main form: clicked flags fill eight slots, Test 1 asks for the word that flags
 * in the slots spell, and Test 2 asks for the flags that spell a shown word. Helpers read the form
 * as numbers: which command buttons and slots show, and which flag each slot holds, found by
 * comparing picture keys with the alphabet's pictures. init gives each test a temporary current
 * folder, a message box recorder and a fresh form, and cleanup drops them form first. Box answers
 * are scripted through the recorder, and its onBox hook lets a test look at the form while a box
 * is up.
 */
#include "application.h"
#include "colours.h"
#include "flags.h"
#include "forumwindow.h"
#include "imagecontrol.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "programexit.h"
#include "quizwords.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <memory>

using common::BoxAnswer;
using common::BoxButtons;
using common::BoxIcon;
using korventa::CommandCount;
using korventa::FlagCount;
using korventa::Form1;
using korventa::SlotCount;
using korventa::WordsPerTest;
using korventa::YoFlag;
using namespace Qt::Literals::StringLiterals;

namespace {

// The numbers of the controls that are not hidden.
template <typename Control> QList<int> shown(Control control, int count)
{
    // Numbered from 1 to count like the form's arrays; isHidden rather than isVisible, so it also
    // works on a form never shown.
    QList<int> numbers;
    for (int n = 1; n <= count; ++n)
        if (!control(n)->isHidden())
            numbers << n;
    return numbers;
}

QList<int> shownButtons(const Form1& form)
{
    return shown([&form](int n) { return form.Command[n]; }, CommandCount);
}

QList<int> shownSlots(const Form1& form)
{
    return shown([&form](int n) { return form.Image[n]; }, SlotCount);
}

// The flag numbers in the slots, 0 for an empty slot, -1 for a picture of no flag.
QList<int> slotFlags(const Form1& form)
{
    QList<int> flags;
    for (int k = 1; k <= SlotCount; ++k) {
        // A key of 0 means an empty slot.
        const qint64 key = form.Image[k]->pictureKey();
        // Anything else starts at -1 and takes the number of the first alphabet picture with the
        // same key: a slot holding flag 9's picture gives 9.
        int found = key == 0 ? 0 : -1;
        for (int n = 1; n <= FlagCount && found == -1; ++n)
            if (form.Pic[n]->pictureKey() == key)
                found = n;
        flags << found;
    }
    return flags;
}

void clickFlags(Form1& form, std::initializer_list<int> flags)
{
    for (int n : flags)
        QTest::mouseClick(form.Pic[n], Qt::LeftButton);
}

void answerTest1(Form1& form, int k, const QString& text)
{
    form.Text1->setText(text);
    // Types the answer, then clicks word k's button, which brings up the verdict box.
    QTest::mouseClick(form.Command[k], Qt::LeftButton);
}

QStringList texts(const common::MessageBoxRecorder& recorder)
{
    // Texts of every box recorded, in the order raised.
    QStringList list;
    for (const common::BoxRequest& box : recorder.boxes)
        list << box.text;
    return list;
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shouldStartWithOnlyTheAlphabetOnShow();
    void shouldFillSlotsInOrderThenReportNoRoom();
    void shouldRunTest1_data();
    void shouldRunTest1();
    void shouldRestartTest1InMidRunWithTheOtherWordList();
    void shouldDrawMarkedCapitalsWholeInsideTheBox_data();
    void shouldDrawMarkedCapitalsWholeInsideTheBox();
    void shouldJudgeTest2BySlotsUpToTheWordsLength_data();
    void shouldJudgeTest2BySlotsUpToTheWordsLength();
    void shouldRunTest2ToTheEndAndShowTheScore();
    void shouldEmptySlotsOnRemoveAndRestartOnF3();
    void shouldHideEachTestsControlsWhenTheOtherStarts();
    void shouldEndOnlyOnYesToTheExitQuestion();
    void shouldSaveScreenshots();

private:
    std::unique_ptr<testsupport::TemporaryCurrentFolder> folder_;
    std::unique_ptr<common::MessageBoxRecorder> recorder_;
    std::unique_ptr<Form1> form_;
};

void MainWindowTest::init()
{
    folder_ = std::make_unique<testsupport::TemporaryCurrentFolder>();
    recorder_ = std::make_unique<common::MessageBoxRecorder>();
    form_ = std::make_unique<Form1>();
}

void MainWindowTest::cleanup()
{
    form_.reset();
    recorder_.reset();
    folder_.reset();
}

void MainWindowTest::shouldStartWithOnlyTheAlphabetOnShow()
{
    Form1& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The central area's place on screen and its size, checked to the pixel.
    QCOMPARE(form.centralWidget()->mapToGlobal(QPoint()), QPoint(146, 128));
    QCOMPARE(form.centralWidget()->size(), QSize(768, 465));
    QVERIFY(shownButtons(form).isEmpty());
    QVERIFY(shownSlots(form).isEmpty());
    QVERIFY(!form.Text1->isVisible());
    QVERIFY(!form.Label34->isVisible());
    // Every slot starts empty: SlotCount zeros.
    QCOMPARE(slotFlags(form), QList<int>(SlotCount, 0));

    const QString letters = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s;
    for (int n = 1; n <= FlagCount; ++n) {
        QCOMPARE(form.Label[n]->text(), letters.mid(n - 1, 1));
        // Flags lie in rows of eight at x = (120 + 1440·column)/15 and y = (600 + 960·row)/15:
        // flag 10, row 1 and column 1, sits at (104, 104).
        const QPoint place((120 + 1440 * ((n - 1) % 8)) / 15, (600 + 960 * ((n - 1) / 8)) / 15);
        QCOMPARE(form.Pic[n]->pos(), place);
        // Each letter sits 24 pixels above its flag.
        QCOMPARE(form.Label[n]->pos(), place - QPoint(0, 24));
        QVERIFY(form.Pic[n]->pictureKey() != 0);
        // Only Ё, flag 18 and flags 27 to 32 carry no tooltip.
        const bool noToolTip = n == YoFlag || n == 18 || (n >= 27 && n <= 32);
        QCOMPARE(form.Pic[n]->toolTip().isEmpty(), noToolTip);
    }
    QCOMPARE(form.Pic[21]->toolTip(), u"Тепрлю бедствие, нужна немедленная помощь."_s);
    QCOMPARE(form.picz->toolTip(), u"Ёрунда"_s);
    // picz has a tooltip but no picture.
    QCOMPARE(form.picz->pictureKey(), 0);

    // Menu actions looked up by object name, with the shortcut each must carry; an empty sequence
    // means none.
    const QList<QPair<const char*, QKeySequence>> items = {
        {"mmu2", Qt::Key_F2}, {"mmu10", {}}, {"mmu3", Qt::Key_F3}, {"mmu4", Qt::Key_F12},
        {"mm6", Qt::Key_F1},  {"mm7", {}},   {"mm8", {}},          {"mm10", {}}};
    for (const auto& [name, key] : items)
        QCOMPARE(form.findChild<QAction*>(QString::fromLatin1(name))->shortcut(), key);
}

void MainWindowTest::shouldFillSlotsInOrderThenReportNoRoom()
{
    Form1& form = *form_;
    // Before any test the slots are hidden and empty; clicks fill them unseen.
    clickFlags(form, {12, 3});
    QVERIFY(shownSlots(form).isEmpty());
    // Slots fill from the first free one: flags 12 and 3 take slots 1 and 2.
    QCOMPARE(slotFlags(form), (QList<int>{12, 3, 0, 0, 0, 0, 0, 0}));

    // Variant I shows four letters; the next click goes to hidden slot 5, the
    // very picture of its flag and of no other.
    form.mmu2_Click();
    clickFlags(form, {30, 9, 9});
    // Variant I's word overwrote slots 1 to 4, so the three clicks land in 5, 6 and 7; a flag may
    // repeat.
    QCOMPARE(slotFlags(form), (QList<int>{22, 1, 11, 13, 30, 9, 9, 0}));
    for (int n = 1; n <= FlagCount; ++n)
        QCOMPARE(form.Image[5]->pictureKey() == form.Pic[n]->pictureKey(), n == 30);

    recorder_->clear();
    clickFlags(form, {33, 4});
    // Slot 8 takes 33; with all eight full, flag 4 brings only the no-room box.
    QCOMPARE(slotFlags(form), (QList<int>{22, 1, 11, 13, 30, 9, 9, 33}));
    QCOMPARE(texts(*recorder_), QStringList{u"Нет места"_s});
    QCOMPARE(recorder_->last().caption, u"Ошибка"_s);
    QCOMPARE(recorder_->last().icon, BoxIcon::Stop);
    QCOMPARE(recorder_->last().buttons, BoxButtons::Ok);
}

void MainWindowTest::shouldRunTest1_data()
{
    QTest::addColumn<bool>("variantII");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("textAfterRun");
    QTest::addRow("variant I, right in any case")
        << false << QStringList{u"ФАЙЛ"_s, u"Архив"_s, u"папка"_s, u"ярлЫк"_s, u"ВИРУС"_s} << 5
        << u"ВИРУС"_s;
    // Leading or trailing blanks, an empty answer and a longer word all count wrong; only ярлык
    // scores.
    QTest::addRow("variant I, blanks and empty answers wrong")
        << false << QStringList{u" файл"_s, QString(), u"папка "_s, u"ярлык"_s, u"вирусы"_s} << 1
        << u"вирусы"_s;
    QTest::addRow("variant II, right")
        << true << QStringList{u"Алгоритм"_s, u"массив"_s, u"МЕНЮ"_s, u"интернет"_s, u"каталог"_s}
        << 5 << QString();
    QTest::addRow("variant II, variant I's words wrong")
        << true << QStringList{u"файл"_s, u"архив"_s, u"папка"_s, u"ярлык"_s, u"вирус"_s} << 0
        << QString();
}

void MainWindowTest::shouldRunTest1()
{
    QFETCH(bool, variantII);
    QFETCH(QStringList, answers);
    QFETCH(int, score);
    QFETCH(QString, textAfterRun);
    Form1& form = *form_;
    // Text and a score from before: starting a variant resets the score but leaves the text.
    form.Text1->setText(u"kept from before"_s);
    form.Correct = 3;

    variantII ? form.mmu10_Click() : form.mmu2_Click();
    QCOMPARE(texts(*recorder_), QStringList{u"Напишите слово зашифрованное флажками"_s});
    QCOMPARE(recorder_->last().caption, u"Подсказка"_s);
    QCOMPARE(recorder_->last().icon, BoxIcon::Question);
    QCOMPARE(form.Text1->text(), u"kept from before"_s);
    // Text1 shows in its 18-point face on light yellow.
    QCOMPARE(form.Text1->font().pointSizeF(), 18.0);
    // A pixel near the right edge at mid-height, clear of the text, shows the ground colour.
    const QImage field = form.Text1->grab().toImage();
    QCOMPARE(field.pixelColor(field.width() - 8, field.height() / 2), common::LightYellow);
    QCOMPARE(shownButtons(form), QList<int>{1});
    QCOMPARE(slotFlags(form), variantII ? (QList<int>{1, 13, 4, 16, 18, 10, 20, 14})
                                        : (QList<int>{22, 1, 11, 13, 0, 0, 0, 0}));
    QCOMPARE(shownSlots(form).size(), variantII ? 8 : 4);
    QCOMPARE(form.Command[5]->text(), variantII ? u"Вариант II >>>"_s : u"Вариант I >>>"_s);

    int right = 0;
    for (int k = 1; k <= WordsPerTest; ++k) {
        recorder_->clear();
        // The verdict comes up over word K, before the score moves.
        const QList<int> wordK = slotFlags(form);
        const int before = form.Correct;
        recorder_->onBox = [&](const common::BoxRequest&) {
            QCOMPARE(slotFlags(form), wordK);
            QCOMPARE(int(form.Correct), before);
        };
        answerTest1(form, k, answers[k - 1]);
        // Cleared so later boxes are not checked against this word.
        recorder_->onBox = nullptr;
        QCOMPARE(recorder_->last().caption, u"Ответ"_s);
        QCOMPARE(recorder_->last().icon, BoxIcon::Exclamation);
        right += recorder_->last().text == u"Правильно!"_s ? 1 : 0;
        QCOMPARE(int(form.Correct), right);
        // After every word but the last, only the next word's button shows and the answer box is
        // empty.
        if (k < WordsPerTest) {
            QCOMPARE(shownButtons(form), QList<int>{k + 1});
            QVERIFY(form.Text1->text().isEmpty());
        }
    }
    QCOMPARE(right, score);
    // After the fifth word only result button 6 shows.
    QCOMPARE(shownButtons(form), QList<int>{6});
    QVERIFY(shownSlots(form).isEmpty());
    QVERIFY(form.Text1->isHidden());
    QCOMPARE(form.Text1->text(), textAfterRun);

    recorder_->clear();
    // Pressed twice: the result button stays and gives the same score both times.
    QTest::mouseClick(form.Command[6], Qt::LeftButton);
    QTest::mouseClick(form.Command[6], Qt::LeftButton);
    QCOMPARE(texts(*recorder_), QStringList(2, u"Ваш результат "_s + QString::number(score)));
    QCOMPARE(recorder_->last().caption, u"Результат"_s);
    QCOMPARE(recorder_->last().icon, BoxIcon::Information);
}

void MainWindowTest::shouldRestartTest1InMidRunWithTheOtherWordList()
{
    Form1& form = *form_;
    form.mmu10_Click();
    answerTest1(form, 1, u"алгоритм"_s);
    answerTest1(form, 2, u"массив"_s);
    QCOMPARE(int(form.Correct), 2);
    form.Text1->setText(u"ме"_s);

    // Variant I over a run of variant II: four slots shown, the rest hidden with old pictures.
    form.mmu2_Click();
    QCOMPARE(int(form.Correct), 0);
    QCOMPARE(form.Text1->text(), u"ме"_s);
    QCOMPARE(shownButtons(form), QList<int>{1});
    QCOMPARE(shownSlots(form), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(slotFlags(form), (QList<int>{22, 1, 11, 13, 10, 3, 20, 14}));

    // Variant II rewrites all five captions, so its later steps use its own words.
    form.mmu10_Click();
    recorder_->clear();
    answerTest1(form, 1, u"алгоритм"_s);
    answerTest1(form, 2, u"архив"_s);
    QCOMPARE(texts(*recorder_), (QStringList{u"Правильно!"_s, u"Неверно!"_s}));
    QCOMPARE(form.Command[3]->text(), u"Вариант II >>>"_s);
}

void MainWindowTest::shouldDrawMarkedCapitalsWholeInsideTheBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addRow("answer box") << u"Text1"_s;
    QTest::addRow("word label") << u"Label34"_s;
}

// The marks of Й and Ё rise above the face's ascent; they, like the tail of
// Щ, show whole on the box's ground, never on its frame.
void MainWindowTest::shouldDrawMarkedCapitalsWholeInsideTheBox()
{
    QFETCH(QString, box);
    Form1& form = *form_;
    form.show();
    form.mmu2_Click();
    QWidget* control = form.findChild<QWidget*>(box);
    control->show();
    const auto write = [control](const QString& text) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(text);
        else
            static_cast<QLabel*>(control)->setText(text);
    };
    // The empty control is the reference: every pixel that differs once the word is written counts
    // as ink.
    write(QString());
    // Both grabs are converted to one format so their pixel values compare.
    const QImage empty = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString word = u"ФАЙЛ ЁЩ"_s;
    write(word);
    const QImage written = control->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QRect ink;
    int onFrame = 0;
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) {
            if (written.pixel(x, y) == empty.pixel(x, y))
                continue;
            ink |= QRect(x, y, 1, 1);
            // Ink over a pixel that was not the light yellow ground lies on the frame.
            if (empty.pixelColor(x, y) != common::LightYellow)
                ++onFrame;
        }
    }
    QCOMPARE(onFrame, 0);
    // The ink must be at least as tall as the word's tight box in the control's font, so marks
    // clipped off at the top or bottom would fail.
    QVERIFY(ink.height() >= QFontMetrics(control->font()).tightBoundingRect(word).height());
}

void MainWindowTest::shouldJudgeTest2BySlotsUpToTheWordsLength_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("right");
    // The first word's flags; an extra flag in slot 8 beyond the word's length is ignored, while a
    // swapped order, a missing last flag or flag 10 in place of 11 fail.
    QTest::addRow("the word") << QList<int>{5, 18, 1, 11, 3, 6, 18} << true;
    QTest::addRow("extra flag in slot 8") << QList<int>{5, 18, 1, 11, 3, 6, 18, 33} << true;
    QTest::addRow("wrong order") << QList<int>{18, 5, 1, 11, 3, 6, 18} << false;
    QTest::addRow("last flag missing") << QList<int>{5, 18, 1, 11, 3, 6} << false;
    QTest::addRow("И for Й") << QList<int>{5, 18, 1, 10, 3, 6, 18} << false;
    QTest::addRow("nothing placed") << QList<int>{} << false;
}

void MainWindowTest::shouldJudgeTest2BySlotsUpToTheWordsLength()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, right);
    Form1& form = *form_;
    form.mmu3_Click();
    for (int n : clicks)
        QTest::mouseClick(form.Pic[n], Qt::LeftButton);
    recorder_->clear();
    // Command 7 judges the first word.
    QTest::mouseClick(form.Command[7], Qt::LeftButton);
    QCOMPARE(texts(*recorder_), QStringList{right ? u"Правильно!"_s : u"Неверно!"_s});
    QCOMPARE(recorder_->last().icon, BoxIcon::Exclamation);
    QCOMPARE(int(form.Correct), right ? 1 : 0);
    // Right or wrong, the test moves to the second word and empties the slots; 8 judges it and 11
    // stays shown.
    QCOMPARE(form.Label34->text(), u"форма"_s);
    QCOMPARE(shownButtons(form), (QList<int>{8, 11}));
    QCOMPARE(slotFlags(form), QList<int>(SlotCount, 0));
}

void MainWindowTest::shouldRunTest2ToTheEndAndShowTheScore()
{
    Form1& form = *form_;
    // A leftover score, which starting Test 2 must reset.
    form.Correct = 4;
    form.mmu3_Click();
    QCOMPARE(texts(*recorder_),
             QStringList{u"Нажимайте на флажки для зашифровки слова флажками"_s});
    QCOMPARE(recorder_->last().caption, u"Подсказка"_s);
    QCOMPARE(recorder_->last().icon, BoxIcon::Question);
    QCOMPARE(form.Label34->text(), u"Драйвер"_s);

    // Each step's button, word and the flags that spell it.
    const struct
    {
        int button;
        QString word;
        QList<int> flags;
    } steps[] = {{7, u"Драйвер"_s, {5, 18, 1, 11, 3, 6, 18}},
                 {8, u"форма"_s, {22, 16, 18, 14, 1}},
                 {9, u"система"_s, {19, 10, 19, 20, 6, 14, 1}},
                 {10, u"частота"_s, {25, 1, 19, 20, 16, 20, 1}},
                 {12, u"диск"_s, {5, 10, 19, 12}}};
    int right = 0;
    for (const auto& step : steps) {
        QCOMPARE(form.Label34->text(), step.word);
        for (int n : step.flags)
            QTest::mouseClick(form.Pic[n], Qt::LeftButton);
        QTest::mouseClick(form.Command[step.button], Qt::LeftButton);
        // Each right spelling raises the score by one.
        QCOMPARE(int(form.Correct), ++right);
    }
    QCOMPARE(right, WordsPerTest);
    // Only result button 13 remains, with all slots shown and empty.
    QCOMPARE(shownButtons(form), QList<int>{13});
    QVERIFY(form.Label34->isHidden());
    QCOMPARE(shownSlots(form).size(), SlotCount);
    QCOMPARE(slotFlags(form), QList<int>(SlotCount, 0));

    recorder_->clear();
    QTest::mouseClick(form.Command[13], Qt::LeftButton);
    QTest::mouseClick(form.Command[13], Qt::LeftButton);
    QCOMPARE(texts(*recorder_), QStringList(2, u"Ваш результат 5"_s));
    QCOMPARE(recorder_->last().caption, u"Результат"_s);
    QCOMPARE(recorder_->last().icon, BoxIcon::Information);
}

void MainWindowTest::shouldEmptySlotsOnRemoveAndRestartOnF3()
{
    Form1& form = *form_;
    form.mmu3_Click();
    QTest::mouseClick(form.Command[7], Qt::LeftButton);
    QTest::mouseClick(form.Command[8], Qt::LeftButton);
    clickFlags(form, {19, 10, 19});
    form.Correct = 2;

    // Command 11 empties the slots but keeps the word and the score.
    QTest::mouseClick(form.Command[11], Qt::LeftButton);
    QCOMPARE(slotFlags(form), QList<int>(SlotCount, 0));
    QCOMPARE(form.Label34->text(), u"система"_s);
    QCOMPARE(int(form.Correct), 2);
    QCOMPARE(shownButtons(form), (QList<int>{9, 11}));

    clickFlags(form, {19, 10});
    // Starting Test 2 again resets score, word and slots.
    form.mmu3_Click();
    QCOMPARE(int(form.Correct), 0);
    QCOMPARE(form.Label34->text(), u"Драйвер"_s);
    QCOMPARE(slotFlags(form), QList<int>(SlotCount, 0));
    QCOMPARE(shownButtons(form), (QList<int>{7, 11}));
}

void MainWindowTest::shouldHideEachTestsControlsWhenTheOtherStarts()
{
    Form1& form = *form_;
    form.mmu10_Click();
    // Test 2 started over Test 1 hides the answer box and Test 1's buttons.
    form.mmu3_Click();
    QVERIFY(form.Text1->isHidden());
    QCOMPARE(shownButtons(form), (QList<int>{7, 11}));
    QCOMPARE(slotFlags(form), QList<int>(SlotCount, 0));

    // A finished Test 2 leaves its result button; Test 1 hides it with the rest.
    for (int n : {7, 8, 9, 10, 12})
        QTest::mouseClick(form.Command[n], Qt::LeftButton);
    form.mmu2_Click();
    QVERIFY(form.Label34->isHidden());
    QCOMPARE(shownButtons(form), QList<int>{1});
}

void MainWindowTest::shouldEndOnlyOnYesToTheExitQuestion()
{
    Form1& form = *form_;
    common::ProgramExitCatcher catcher;
    form.show();
    form.mmu2_Click();
    form.Text1->setText(u"ярл"_s);
    form.mm10_Click();
    recorder_->clear();

    // One scripted No for each way out: the menu item, the forum window's exit and closing the
    // form.
    recorder_->answers = {BoxAnswer::No, BoxAnswer::No, BoxAnswer::No};
    form.mmu4_Click();
    form.forumWindow()->df_Click();
    form.close();
    QCOMPARE(recorder_->count(), 3);
    QCOMPARE(recorder_->last().text, u"Выйти из программы?"_s);
    QCOMPARE(recorder_->last().caption, u"Выход"_s);
    QCOMPARE(recorder_->last().icon, BoxIcon::Question);
    QCOMPARE(recorder_->last().buttons, BoxButtons::YesNo);
    // No exit was caught, and the windows and typed text stay.
    QCOMPARE(catcher.exits, 0);
    QVERIFY(form.isVisible() && form.forumWindow()->isVisible());
    QCOMPARE(form.Text1->text(), u"ярл"_s);

    // Without scripted answers, the exit question now ends the program by throwing ProgramExit;
    // the catcher counts both, each with code 0.
    QVERIFY_THROWS_EXCEPTION(common::ProgramExit, form.mmu4_Click());
    QVERIFY_THROWS_EXCEPTION(common::ProgramExit, form.forumWindow()->df_Click());
    QCOMPARE(catcher.exits, 2);
    QCOMPARE(catcher.lastCode, 0);
}

void MainWindowTest::shouldSaveScreenshots()
{
    if (qEnvironmentVariableIsEmpty("SCREENSHOT_DIR"))
        QSKIP("SCREENSHOT_DIR is not set");
    Form1& form = *form_;
    form.show();
    testsupport::saveScreenshot(&form, u"korventa_form1_start"_s);
    form.mmu2_Click();
    form.Text1->setText(u"файл"_s);
    testsupport::saveScreenshot(&form, u"korventa_form1_test1"_s);
    form.mmu3_Click();
    clickFlags(form, {5, 18, 1});
    testsupport::saveScreenshot(&form, u"korventa_form1_test2"_s);

    // All 33 flags at their own sizes, with their letters, on one sheet.
    QWidget sheet;
    // Eight columns of 180 and five rows of 160, plus a 20-pixel border, hold the 33 flags.
    sheet.setFixedSize(8 * 180 + 20, 5 * 160 + 20);
    QPixmap page(sheet.size());
    page.fill(QColor(192, 192, 255));
    {
        QPainter painter(&page);
        for (int n = 1; n <= FlagCount; ++n) {
            // Flag n sits at column (n-1)%8 and row (n-1)/8, with its letter 8 pixels above.
            const QPoint at(20 + 180 * ((n - 1) % 8), 30 + 160 * ((n - 1) / 8));
            painter.drawText(at + QPoint(0, -8), korventa::flagLetter(n));
            painter.drawPixmap(at, form.flagPicture(n));
        }
    }
    auto* shown = new QLabel(&sheet);
    shown->setPixmap(page);
    shown->resize(page.size());
    testsupport::saveScreenshot(&sheet, u"korventa_flags"_s);
}

int main(int argc, char** argv)
{
    // The application object as the program sets it up.
    common::Application app(argc, argv, u"Korventa"_s);
    app.setEndAfterEscapedError(true);
    // Closing the form or forum during a test must not quit the application.
    app.setQuitOnLastWindowClosed(false);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
