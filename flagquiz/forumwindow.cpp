/*
 * A forum window: a plain-text box fills a fixed-size client area, and a Файл menu saves the typed
 * text as one record appended to FORUM.txt, clears the box, returns to the main window or asks
 * whether to quit the program. Leaving, by menu or close box, only hides the window, so the text
 * is still there at the next opening.
 */
#include "forumwindow.h"

#include "colours.h"
#include "forumfile.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "text.h"
#include "units.h"
#include "windowframe.h"

#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>

using common::twips;

namespace korventa {

Form5::Form5(Form1* main) : main_(main)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Форум"));

    auto* client = new QWidget(this);
    client->setFixedSize(twips(7425), twips(5280));
    common::setGroundColour(client, common::MidBlue);
    setCentralWidget(client);

    Text1 = new QPlainTextEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(common::twipsRect(0, 0, 7455, 5295));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // forumRecord turns the saved text into Windows-1251 with common::toCp1251 before it is
    // written.
    common::takeOnlyWindows1251(Text1);
    Text1->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; }").arg(common::LightYellow.name()));
    // Focus given to the window passes on to the text box, so the pupil can type as soon as the
    // forum is shown.
    setFocusProxy(Text1);
    Text1->setFocus();

    QMenu* s = menuBar()->addMenu(QStringLiteral("Файл"));
    s->setObjectName(QStringLiteral("s"));
    auto addItem = [this, s](const char* name, const QString& text, QKeySequence key,
                             void (Form5::*handler)()) {
        QAction* action = s->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
    };
    addItem("as", QStringLiteral("Сохранить"), QKeySequence(), &Form5::as_Click);
    addItem("fg", QStringLiteral("Очистить"), QKeySequence(), &Form5::fg_Click);
    addItem("sd", QStringLiteral("Выйти из форума"), QKeySequence(), &Form5::sd_Click);
    addItem("df", QStringLiteral("Выход в Windows"), Qt::Key_F12, &Form5::df_Click);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form5::as_Click()
{
    // A relative name, so the file is found in the current working folder, the same folder the
    // error message names.
    const QString name = QStringLiteral("FORUM.txt");
    QString reason;
    // On failure appendForumRecord fills reason and has already taken out any part of the record
    // it wrote; on success the box is left as it is.
    if (appendForumRecord(name, common::typedText(Text1), &reason))
        return;
    // The pupil's text stays in the box so that it can be saved again later.
    common::showMessageBox(
        QStringLiteral("Не удалось сохранить запись в файл %1 в папке %2: %3. Текст остался в "
                       "окне форума.")
            .arg(name, QDir::toNativeSeparators(QDir::currentPath()), reason),
        QStringLiteral("Ошибка"), common::BoxIcon::Stop);
}

void Form5::fg_Click()
{
    Text1->clear();
}

void Form5::sd_Click()
{
    common::showInFront(main_);
    hide();
}

void Form5::df_Click()
{
    askExitQuestion();
}

void Form5::closeEvent(QCloseEvent* event)
{
    // The close box acts as "Выйти из форума": the text stays for the next opening.
    event->ignore();
    sd_Click();
}

} // namespace korventa
