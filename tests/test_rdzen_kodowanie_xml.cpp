// The one XML escaping of the list files and the news feed: what each place
// escapes, what XML cannot hold (left out, or U+FFFD for half a surrogate
// pair), the same text in UTF-16 and UTF-8, and what an XML reader gives
// back from it.

#include "store/KodowanieXml.h"

#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString kZle = QString(QChar(QChar::ReplacementCharacter));

QString Znak(char16_t u)
{
    return QString(QChar(u));
}

// What an XML reader gets from the escaped text standing in its place.
QString Odczyt(const QString &zapis, MiejsceXml miejsce, QString *blad)
{
    QByteArray dokument;
    switch (miejsce) {
    case MiejsceXml::Tekst: dokument = "<a>" + zapis.toUtf8() + "</a>"; break;
    case MiejsceXml::CData: dokument = "<a><![CDATA[" + zapis.toUtf8() + "]]></a>"; break;
    case MiejsceXml::Atrybut:
    case MiejsceXml::AtrybutWierszy: dokument = "<a v=\"" + zapis.toUtf8() + "\"/>"; break;
    }
    QXmlStreamReader xml(dokument);
    QString wynik;
    if (xml.readNextStartElement()) {
        if (miejsce == MiejsceXml::Atrybut || miejsce == MiejsceXml::AtrybutWierszy)
            wynik = xml.attributes().value(QLatin1String("v")).toString();
        else
            wynik = xml.readElementText();
    }
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        *blad = xml.errorString();
    return wynik;
}

}  // namespace

class TestRdzenKodowanieXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kodowanie_data();
    void kodowanie();
};

void TestRdzenKodowanieXml::kodowanie_data()
{
    QTest::addColumn<int>("miejsce");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("zapis");   // the escaped text
    QTest::addColumn<QString>("odczyt");  // what an XML reader gets back

    const int tekst = int(MiejsceXml::Tekst), cdata = int(MiejsceXml::CData), atrybut = int(MiejsceXml::Atrybut),
              wiersze = int(MiejsceXml::AtrybutWierszy);
    const char *const nazwy[] = {"tekst", "CDATA", "atrybut", "atrybut wierszy"};
    const QString polski = QStringLiteral("Zażółć gęślą jaźń 'x' €");
    for (int m : {tekst, cdata, atrybut, wiersze})
        QTest::addRow("litery, %s", nazwy[m]) << m << polski << polski << polski;
    for (int m : {tekst, cdata, atrybut, wiersze})
        QTest::addRow("pusty, %s", nazwy[m]) << m << QString() << QString() << QString();

    // What each place escapes.
    const QString znaki = QStringLiteral("A & B <c> \"d\" ]]> e");
    QTest::newRow("znaki w tekście") << tekst << znaki << "A &amp; B &lt;c&gt; \"d\" ]]&gt; e" << znaki;
    QTest::newRow("znaki w atrybucie") << atrybut << znaki << "A &amp; B &lt;c&gt; &quot;d&quot; ]]&gt; e" << znaki;
    QTest::newRow("znaki w atrybucie wierszy")
        << wiersze << znaki << "A &amp; B &lt;c&gt; &quot;d&quot; ]]&gt; e" << znaki;
    QTest::newRow("znaki w CDATA") << cdata << QStringLiteral("<b>&amp;</b> \"q\"") << "<b>&amp;</b> \"q\""
                                   << "<b>&amp;</b> \"q\"";

    // The end of a CDATA section in the text: split across two sections.
    QTest::newRow("koniec CDATA") << cdata << "a ]]> b" << "a ]]]]><![CDATA[> b" << "a ]]> b";
    QTest::newRow("koniec CDATA po trzech nawiasach") << cdata << "]]]>" << "]]]]]><![CDATA[>" << "]]]>";
    QTest::newRow("dwa końce CDATA") << cdata << "]]>]]>>" << "]]]]><![CDATA[>]]]]><![CDATA[>>" << "]]>]]>>";
    QTest::newRow("koniec CDATA za pominiętym znakiem")
        << cdata << QStringLiteral("]]\x01>") << "]]]]><![CDATA[>" << "]]>";
    QTest::newRow("nawiasy rozdzielone połową pary")
        << cdata << QStringLiteral("]]") + Znak(0xD800) + QStringLiteral(">") << "]]" + kZle + ">"
        << "]]" + kZle + ">";

    // Line breaks and TAB: kept as references in attributes, where a reader
    // would turn them into blanks; a row's CR LF written as one LF.
    QTest::newRow("podziały w atrybucie")
        << atrybut << "a\tb\nc\rd\r\ne" << "a&#9;b&#10;c&#13;d&#13;&#10;e" << "a\tb\nc\rd\r\ne";
    QTest::newRow("podziały w atrybucie wierszy")
        << wiersze << "a\r\nb\rc\nd\r\r\ne\r\tf" << "a&#10;b&#13;c&#10;d&#13;&#10;e&#13;&#9;f"
        << "a\nb\rc\nd\r\ne\r\tf";
    QTest::newRow("CR, pominięty znak, LF") << wiersze << QStringLiteral("a\r\x01\nb") << "a&#10;b" << "a\nb";
    QTest::newRow("CR przed cudzysłowem") << wiersze << "a\r\"" << "a&#13;&quot;" << "a\r\"";
    QTest::newRow("CR na końcu") << wiersze << "a\r" << "a&#13;" << "a\r";
    // In element content and CDATA a reader reads every line end as LF.
    QTest::newRow("podziały w tekście") << tekst << "a\tb\r\nc\rd" << "a\tb\r\nc\rd" << "a\tb\nc\nd";
    QTest::newRow("podziały w CDATA") << cdata << "a\tb\r\nc" << "a\tb\r\nc" << "a\tb\nc";

    // What XML 1.0 cannot hold, left out wherever it stands.
    const QString sterujace = QStringLiteral("a") + Znak(0) + Znak(0x01) + Znak(0x0B) + Znak(0x0C) + Znak(0x1F)
        + Znak(0xFFFE) + Znak(0xFFFF) + QStringLiteral("b");
    for (int m : {tekst, cdata, atrybut, wiersze})
        QTest::addRow("pominięte, %s", nazwy[m]) << m << sterujace << "ab" << "ab";
    // What it can hold, kept: DEL, C1 controls, U+FFFD, a pair of surrogates.
    const QString dozwolone = Znak(0x7F) + Znak(0x85) + Znak(0x9F) + kZle + QStringLiteral("\U0001F600") + Znak(0xFFFD);
    for (int m : {tekst, cdata, atrybut, wiersze})
        QTest::addRow("dozwolone, %s", nazwy[m]) << m << dozwolone << dozwolone << dozwolone;
    // Half a pair: U+FFFD in its place.
    const QString polowy = Znak(0xD83D) + QStringLiteral("a") + Znak(0xDE00) + Znak(0xDE00) + Znak(0xD83D)
        + QStringLiteral("\U0001F600") + Znak(0xD83D);
    const QString zastapione = kZle + QStringLiteral("a") + kZle + kZle + kZle + QStringLiteral("\U0001F600") + kZle;
    for (int m : {tekst, cdata, atrybut, wiersze})
        QTest::addRow("połowy par, %s", nazwy[m]) << m << polowy << zastapione << zastapione;
}

void TestRdzenKodowanieXml::kodowanie()
{
    QFETCH(int, miejsce);
    QFETCH(QString, tekst);
    QFETCH(QString, zapis);
    QFETCH(QString, odczyt);
    const auto m = MiejsceXml(miejsce);

    QCOMPARE(KodujXml(tekst, m), zapis);
    // Appended in UTF-16 and in UTF-8, behind what was there.
    QString cel = QStringLiteral("przed ");
    DopiszKodujXml(cel, tekst, m);
    QCOMPARE(cel, QStringLiteral("przed ") + zapis);
    QByteArray celUtf8 = "przed ";
    DopiszKodujXml(celUtf8, tekst, m);
    QCOMPARE(celUtf8, "przed " + zapis.toUtf8());

    QString blad;
    QCOMPARE(Odczyt(zapis, m, &blad), odczyt);
    QVERIFY2(blad.isEmpty(), qPrintable(blad));
}

QTEST_GUILESS_MAIN(TestRdzenKodowanieXml)
#include "test_rdzen_kodowanie_xml.moc"
