/*
 * Tests Korventa's forum window, opened from the main form's mm10 handler, whose notebook text is
 * saved to FORUM.txt in the current folder. init builds a temporary current folder, a message box
 * recorder and the main form in that order, and cleanup drops them in reverse, so the form goes
 * before the folder it writes into. The tests check the bytes written, that unwritable text never
 * reaches the box, and what happens when a folder, pipe, device link or link loop lies at
 * FORUM.txt; a screenshot test runs only when asked for.
 */
#include "application.h"
#include "forumwindow.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "testsupport.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

using common::BoxIcon;
using korventa::Form1;
using namespace Qt::Literals::StringLiterals;

class ForumWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shouldSaveNotebookRecordsToForumFile();
    void shouldKeepTheNotebookTextWhenTheFileCannotBeWritten_data();
    void shouldKeepTheNotebookTextWhenTheFileCannotBeWritten();
    void shouldSaveScreenshots();

private:
    std::unique_ptr<testsupport::TemporaryCurrentFolder> folder_;
    std::unique_ptr<common::MessageBoxRecorder> recorder_;
    std::unique_ptr<Form1> form_;
};

void ForumWindowTest::init()
{
    folder_ = std::make_unique<testsupport::TemporaryCurrentFolder>();
    recorder_ = std::make_unique<common::MessageBoxRecorder>();
    form_ = std::make_unique<Form1>();
}

void ForumWindowTest::cleanup()
{
    form_.reset();
    recorder_.reset();
    folder_.reset();
}

void ForumWindowTest::shouldSaveNotebookRecordsToForumFile()
{
    form_->mm10_Click();
    korventa::Form5* forum = form_->forumWindow();
    forum->Text1->setPlainText(u"abc"_s);
    forum->as_Click();
    // Each save appends one quoted record ending in CR LF.
    QCOMPARE(folder_->readFile(u"FORUM.txt"_s), QByteArray("\"abc\"\r\n"));
    forum->as_Click();
    // fg_Click leaves the box empty, so the third record is an empty pair of quotes.
    forum->fg_Click();
    forum->as_Click();
    QCOMPARE(folder_->readFile(u"FORUM.txt"_s), QByteArray("\"abc\"\r\n\"abc\"\r\n\"\"\r\n"));
    QVERIFY(recorder_->boxes.empty());

    // The box's text goes in as typed: a no-break space stays one, lines end in CR LF.
    QFile::remove(u"FORUM.txt"_s);
    forum->Text1->setPlainText(u"5\u00a0км\nдальше"_s);
    forum->as_Click();
    QCOMPARE(folder_->readFile(u"FORUM.txt"_s),
             QByteArray("\"5\xa0\xea\xec\r\n\xe4\xe0\xeb\xfc\xf8\xe5\"\r\n"));

    // What Windows-1251 cannot write is not taken, typed or pasted: the box
    // shows what goes into the file.
    QFile::remove(u"FORUM.txt"_s);
    forum->fg_Click();
    // A key event carrying an unwritable character, then a paste holding one, cover both ways text
    // enters the box.
    QTest::sendKeyEvent(QTest::Click, forum->Text1, Qt::Key_unknown, u"中"_s, Qt::NoModifier);
    QGuiApplication::clipboard()->setText(u"x中y"_s);
    forum->Text1->paste();
    QCOMPARE(forum->Text1->toPlainText(), u"xy"_s);
    forum->as_Click();
    QCOMPARE(folder_->readFile(u"FORUM.txt"_s), QByteArray("\"xy\"\r\n"));

    // "Выйти из форума" and the close box keep the text for the next opening.
    forum->Text1->setPlainText(u"later"_s);
    forum->sd_Click();
    QVERIFY(forum->isHidden());
    form_->mm10_Click();
    // Reopening returns the same window object, which is why its text survives.
    QCOMPARE(form_->forumWindow(), forum);
    forum->close();
    QVERIFY(forum->isHidden());
    QCOMPARE(forum->Text1->toPlainText(), u"later"_s);
}

void ForumWindowTest::shouldKeepTheNotebookTextWhenTheFileCannotBeWritten_data()
{
    // What lies under the name FORUM.txt instead of a file, and what the box says.
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("reason");
    // Root writes through permissions: a folder stops any user.
    QTest::addRow("folder") << u"folder"_s << u"папка"_s;
    QTest::addRow("named pipe") << u"fifo"_s << u"канал"_s;
    QTest::addRow("link to a device") << u"device"_s << u"устройство"_s;
    QTest::addRow("links in a loop") << u"loop"_s << u"кольцо"_s;
}

void ForumWindowTest::shouldKeepTheNotebookTextWhenTheFileCannotBeWritten()
{
    QFETCH(QString, blocker);
    QFETCH(QString, reason);
    Form1& form = *form_;
    form.mm10_Click();
    korventa::Form5* forum = form.forumWindow();
    forum->Text1->setPlainText(u"first"_s);
    forum->as_Click();

    // FORUM.txt, holding "first", is moved aside to kept.txt and the row's blocker placed at its
    // path.
    const QString path = folder_->filePath(u"FORUM.txt"_s);
    QVERIFY(QFile::rename(path, folder_->filePath(u"kept.txt"_s)));
    // placeNonFile may fill this; the pipe check below runs only when it did.
    std::unique_ptr<testsupport::FifoPeer> fifo;
    QVERIFY(testsupport::placeNonFile(path, blocker, &fifo));

    forum->Text1->setPlainText(u"не потеряй меня"_s);
    forum->as_Click();
    // Opening a pipe for writing with no reader blocks, so the save must never open it.
    if (fifo)
        QVERIFY2(!fifo->touched(), "the named pipe was opened");
    QCOMPARE(recorder_->count(), 1);
    QCOMPARE(recorder_->last().caption, u"Ошибка"_s);
    QCOMPARE(recorder_->last().icon, BoxIcon::Stop);
    const QString text = recorder_->last().text;
    QVERIFY(text.contains(u"FORUM.txt"_s));
    // The message must hold the row's word for the blocker and not contain "код"; the full text is
    // printed on failure.
    QVERIFY2(text.contains(reason) && !text.contains(u"код"_s), qPrintable(text));
    // The typed text and the open window stay, so nothing is lost.
    QCOMPARE(forum->Text1->toPlainText(), u"не потеряй меня"_s);
    QVERIFY(forum->isVisible());

    // Once the way is clear again the same text goes in after the earlier record.
    fifo.reset();
    // Removed whether or not this row made a link beside the path.
    QFile::remove(path + u".link"_s);
    // A folder goes with rmdir, anything else with remove.
    QVERIFY(QFile::remove(path) || QDir(folder_->path()).rmdir(u"FORUM.txt"_s));
    QVERIFY(QFile::rename(folder_->filePath(u"kept.txt"_s), path));
    // The box still holds the text, so this save appends it after "first", and no new message box
    // comes.
    forum->as_Click();
    QCOMPARE(recorder_->count(), 1);
    QCOMPARE(
        folder_->readFile(u"FORUM.txt"_s),
        QByteArray("\"first\"\r\n\"\xed\xe5 \xef\xee\xf2\xe5\xf0\xff\xe9 \xec\xe5\xed\xff\"\r\n"));
}

void ForumWindowTest::shouldSaveScreenshots()
{
    if (qEnvironmentVariableIsEmpty("SCREENSHOT_DIR"))
        QSKIP("SCREENSHOT_DIR is not set");
    form_->mm10_Click();
    form_->forumWindow()->Text1->setPlainText(u"Мне понравился тест №2."_s);
    testsupport::saveScreenshot(form_->forumWindow(), u"korventa_form5_forum"_s);
}

int main(int argc, char** argv)
{
    // The application object as the program sets it up.
    common::Application app(argc, argv, u"Korventa"_s);
    app.setEndAfterEscapedError(true);
    // Closing the forum or form during a test must not quit the application.
    app.setQuitOnLastWindowClosed(false);
    ForumWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_forumwindow.moc"
