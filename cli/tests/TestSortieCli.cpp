// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The output unit on texts the built-in state never produces but a translation can: captions without their
// trailing blank or empty, and colour names or messages holding quotes, backslashes, control characters or
// letters outside ASCII; and text from the input as a row or a message shows it.

#include "SortieCli.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

using namespace ohmaton;

class TestSortieCli : public QObject
{
    Q_OBJECT

private slots:
    void jsonRelu_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::newRow("plain") << QByteArray("Erreur dans la valeur saisie");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("quotes") << QByteArray(R"(Valeur "hors" limites)");
        QTest::newRow("backslash") << QByteArray(R"(C:\ohms\)");
        QTest::newRow("tab, line feed, CR") << QByteArray("a\tb\nc\r");
        QTest::newRow("other control character") << QByteArray("a\x01z");
        QTest::newRow("accents") << QByteArray("Wert außerhalb, très grün");
        QTest::newRow("outside the BMP") << QByteArray("\xF0\x9F\x99\x82 ohm");
    }

    // Each string comes back from a JSON reader unchanged, and the object stays on one line.
    void jsonRelu()
    {
        QFETCH(QByteArray, texte);
        CodeCouleurs code;
        code.noms.NomsChiffres[0] = texte.toStdString();
        code.Demarre();
        std::string ligne;
        ajouteJson(ligne, code, texte.toStdString());

        QCOMPARE(ligne.find('\n'), ligne.size() - 1);
        QJsonParseError erreur;
        const QJsonObject objet = QJsonDocument::fromJson(QByteArray::fromStdString(ligne), &erreur).object();
        QCOMPARE(erreur.error, QJsonParseError::NoError);
        QCOMPARE(objet.value("message").toString(), QString::fromUtf8(texte));
        const QString noir = QString::fromUtf8(texte);
        QCOMPARE(objet.value("colours").toString(), noir + ", " + noir + ", marron, or");
        QCOMPARE(objet.value("value").toString(), QString("0"));
    }

    void texteLisible_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QByteArray>("lisible");
        QTest::newRow("printable ASCII") << QByteArray("R1,R4 \"x\" ~") << QByteArray("R1,R4 \"x\" ~");
        QTest::newRow("tab and line ends are blanks") << QByteArray("a\tb\nc\r\n") << QByteArray("a b c  ");
        QTest::newRow("an escape sequence") << QByteArray("R1\x1B[2J") << QByteArray("R1U+001B[2J");
        QTest::newRow("NUL, BEL, DEL") << QByteArray("a\0b\x07\x7F", 5) << QByteArray("aU+0000bU+0007U+007F");
        QTest::newRow("C1 control, direction override, byte-order mark")
            << QByteArray("\xC2\x85x\xE2\x80\xAEy\xEF\xBB\xBF") << QByteArray("U+0085xU+202EyU+FEFF");
        QTest::newRow("bytes that start no character") << QByteArray("\xFF\x80R\xC0\x80\xED\xA0\x80\xCE")
                                                       << QByteArray("\\xFF\\x80R\\xC0\\x80\\xED\\xA0\\x80\\xCE");
        QTest::newRow("printable UTF-8 as it is")
            << QByteArray("4,7 k\xCE\xA9 \xC2\xB5 \xC3\xA9t\xC3\xA9\xC2\xA0\xF0\x9F\x99\x82")
            << QByteArray("4,7 k\xCE\xA9 \xC2\xB5 \xC3\xA9t\xC3\xA9\xC2\xA0\xF0\x9F\x99\x82");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    // Input text on the terminal: no control character nor broken UTF-8 reaches it raw, printable text does.
    void texteLisible()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QByteArray, lisible);
        std::string sortie = "> ";
        ajouteTexteLisible(sortie, std::string_view(texte.constData(), static_cast<size_t>(texte.size())));
        QCOMPARE(QByteArray::fromStdString(sortie), "> " + lisible);
    }

    // Each of the tool's own texts is written in both languages, with the same marks to fill in: a French text
    // without its %1 would drop the option or the value it names.
    void textesPropresDansLesDeuxLangues_data()
    {
        QTest::addColumn<int>("texte");
        for (int t = 0; t < static_cast<int>(TexteCli::Nombre); ++t)
            QTest::newRow(QByteArray::number(t).constData()) << t;
    }

    void textesPropresDansLesDeuxLangues()
    {
        QFETCH(int, texte);
        const auto marques = [](std::string_view s) {
            QList<char> liste;
            for (size_t i = 0; i + 1 < s.size(); ++i)
                if (s[i] == '%' && s[i + 1] >= '1' && s[i + 1] <= '9')
                    liste << s[i + 1];
            std::sort(liste.begin(), liste.end());
            return liste;
        };
        const std::string_view francais = texteCli(static_cast<TexteCli>(texte), LangueCli::Francais);
        const std::string_view anglais = texteCli(static_cast<TexteCli>(texte), LangueCli::Anglais);
        QVERIFY(!francais.empty());
        QVERIFY(!anglais.empty());
        QCOMPARE(marques(francais), marques(anglais));
    }

    // One blank between a caption and its text, whatever blanks the caption ends with; no caption, no blank.
    void legendesRemplacees()
    {
        TextesCli textes = chargeTextes(QString()); // the built-in texts
        textes.legendes[static_cast<size_t>(LegendeCli::Valeur)] = "Value (Ohms):";
        textes.legendes[static_cast<size_t>(LegendeCli::Tolerance)] = "Tolérance :";
        textes.legendes[static_cast<size_t>(LegendeCli::SerieE6)] = "";
        textes.legendes[static_cast<size_t>(LegendeCli::SerieE12)] = "E12   ";
        textes.legendes[static_cast<size_t>(LegendeCli::SerieE96)] = "   ";
        CodeCouleurs code;
        code.Demarre();
        code.AppliqueSaisie("4K7");

        std::string sortie;
        ajouteTexte(sortie, code.legendes(), textes);
        QCOMPARE(QString::fromStdString(sortie),
            QString("Value (Ohms): 4,7 K\n"
                    "Tolérance : 5 %\n"
                    "jaune, violet, rouge, or\n"
                    "4,7 K\n"
                    "E12 4,7 K\n"
                    "Série E24 : 4,7 K\n"
                    "Série E48 : 4,64 K\n"
                    "4,75 K\n"));
    }
};

QTEST_GUILESS_MAIN(TestSortieCli)
#include "TestSortieCli.moc"
