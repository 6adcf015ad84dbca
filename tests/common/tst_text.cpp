/*
 * Checks the text helpers that convert between QString and Windows-1251 bytes, change case only
 * for letters that code page holds, and strip what it cannot write. Each data function pairs an
 * input with its expected result. The upper-casing test also checks that lowerCaseAnswer takes the
 * capitals back to the input lowered, and the keeping test that what survives round-trips through
 * the byte conversion unchanged.
 */
#include "text.h"

#include <QtTest>

class TextTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldConvertWindows1251BothWays();
    void shouldLowerCaseOnlyLettersOfWindows1251_data();
    void shouldLowerCaseOnlyLettersOfWindows1251();
    void shouldUpperCaseOnlyLettersOfWindows1251_data();
    void shouldUpperCaseOnlyLettersOfWindows1251();
    void shouldKeepOnlyWhatWindows1251Writes_data();
    void shouldKeepOnlyWhatWindows1251Writes();
};

void TextTest::shouldConvertWindows1251BothWays()
{
    // Cyrillic letters, Ё and two signs, each one byte in the code page, so byte count equals
    // character count.
    const QString text = QStringLiteral("Ёлка ёж Привет ¬ №");
    const QByteArray bytes = common::toCp1251(text);
    QCOMPARE(bytes.size(), text.size());
    QCOMPARE(static_cast<unsigned char>(bytes[0]), 0xA8);                // Ё
    QCOMPARE(static_cast<unsigned char>(bytes[bytes.size() - 1]), 0xB9); // №
    QCOMPARE(static_cast<unsigned char>(bytes[bytes.size() - 3]), 0xAC); // ¬
    QCOMPARE(common::fromCp1251(bytes), text);
    // The std::string forms of both directions are checked as well.
    QCOMPARE(common::fromCp1251(std::string("\xcf\xf0\xe8")), QStringLiteral("При"));
    QCOMPARE(common::toCp1251String(QStringLiteral("я")), std::string("\xff"));
}

void TextTest::shouldLowerCaseOnlyLettersOfWindows1251_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("lowered");
    QTest::addRow("latin") << "MoUSE"
                           << "mouse";
    QTest::addRow("cyrillic") << "КЛАВИАТУРА"
                              << "клавиатура";
    QTest::addRow("yo") << "ЁЖ"
                        << "ёж";
    QTest::addRow("ukrainian and serbian") << "ЇІЄҐЎЉЂ"
                                           << "їієґўљђ";
    QTest::addRow("blanks kept") << " Мышь "
                                 << " мышь ";
    QTest::addRow("digits and signs kept") << "A1-Б!"
                                           << "a1-б!";
    // Letters with no byte in the code page keep their case, though QString would lower them.
    QTest::addRow("letters outside windows-1251 kept") << "ÄΩ"
                                                       << "ÄΩ";
}

void TextTest::shouldLowerCaseOnlyLettersOfWindows1251()
{
    QFETCH(QString, answer);
    QFETCH(QString, lowered);
    QCOMPARE(common::lowerCaseAnswer(answer), lowered);
}

// The keypad's capitals: the reverse of the quizzes' rule, letter for letter.
void TextTest::shouldUpperCaseOnlyLettersOfWindows1251_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("capitals");
    QTest::addRow("latin") << "a*b+c"
                           << "A*B+C";
    QTest::addRow("cyrillic") << "абвгдеж"
                              << "АБВГДЕЖ";
    QTest::addRow("yo") << "ёж"
                        << "ЁЖ";
    QTest::addRow("ukrainian and serbian") << "їієґўљђ"
                                           << "ЇІЄҐЎЉЂ";
    // ¬ is a sign and stays; only the letters rise.
    QTest::addRow("signs and the negation kept") << "¬(a<->b)=>c"
                                                 << "¬(A<->B)=>C";
    QTest::addRow("no-break space kept")
        << QStringLiteral("a\u00A0b") << QStringLiteral("A\u00A0B");
    QTest::addRow("letters outside windows-1251 kept") << "äω"
                                                       << "äω";
}

void TextTest::shouldUpperCaseOnlyLettersOfWindows1251()
{
    QFETCH(QString, typed);
    QFETCH(QString, capitals);
    QCOMPARE(common::upperCase1251(typed), capitals);
    // Every row's input is already lower case, so QString's lowering of it must equal what
    // lowerCaseAnswer makes of the capitals.
    QCOMPARE(common::lowerCaseAnswer(capitals), typed.toLower());
}

void TextTest::shouldKeepOnlyWhatWindows1251Writes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // All 256 bytes decoded give every character the code page writes; every one of them must be
    // kept.
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.append(static_cast<char>(byte));
    const QString everyCharacter = common::fromCp1251(everyByte);
    QTest::addRow("every character of windows-1251") << everyCharacter << everyCharacter;
    QTest::addRow("another script") << "x中y"
                                    << "xy";
    // An emoji is two UTF-16 units: both go, as does the lone high surrogate of the next row.
    QTest::addRow("emoji, both halves") << "a😀b"
                                        << "ab";
    QTest::addRow("half an emoji")
        << (QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b")) << "ab";
    // ı has no letter to fall back on in the code page, so it is dropped, not turned into i.
    QTest::addRow("no nearest letter") << "ıi"
                                       << "i";
    // A base letter and a combining mark join into the precomposed letter where the code page has
    // one.
    QTest::addRow("accent joined into a letter")
        << QStringLiteral("и\u0306е\u0308") << QStringLiteral("йё");
    QTest::addRow("stress accent dropped, letter kept")
        << QStringLiteral("за\u0301мок") << QStringLiteral("замок");
    // Precomposed é goes whole, but e followed by a combining acute keeps its e: only the mark is
    // dropped.
    QTest::addRow("latin letter with an accent")
        << QStringLiteral("é e\u0301") << QStringLiteral(" e");
}

void TextTest::shouldKeepOnlyWhatWindows1251Writes()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(common::keepWindows1251(typed), kept);
    // What is kept encodes and decodes back unchanged.
    QCOMPARE(common::fromCp1251(common::toCp1251(kept)), kept);
}

// Runs without an application object: the helpers need none.
QTEST_APPLESS_MAIN(TextTest)
#include "tst_text.moc"
