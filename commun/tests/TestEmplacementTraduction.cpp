// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Where the window and ohmaton-cli look for lang.omt: the language read from the locale variables, and the order
// of the places, on a scratch tree laid out as an installation is.

#include "EmplacementTraduction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ohmaton;

namespace {

// Checks the choice of lang.omt from the locale name up to the file picked, with Qt Test tables: a
// slot ending in _data fills rows, and the slot of the same name runs once per row. The process
// environment is the state these tests share, so init clears the variables below before each run;
// otherwise the machine's own settings or the previous row would change the result. A variable
// that a test sets must therefore be in this list.
const char* const VariablesLocale[] = { "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE", "XDG_CONFIG_HOME" };

// Creates the parent folders first, since opening a QFile does not. A failed mkpath shows up as a
// failed open, hence false. The file is closed on return, so it is on disk before the search
// starts. The tests look at its path alone, not at its text.
bool ecrit(const QString& chemin)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write("[Sheet1]\n") > 0;
}

} // namespace

// Each test slot bears the name of the function it tests and hides it inside the class: hence the
// ohmaton:: before the calls, in spite of the using directive.
class TestEmplacementTraduction : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and again before each row of a table, so a row starts
    // with none of these variables set.
    void init()
    {
        for (const char* variable : VariablesLocale)
            qunsetenv(variable);
    }

    void languesDuLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("langues");
        QTest::newRow("language and territory") << "en_US.UTF-8" << QStringList { "en_US", "en" };
        QTest::newRow("language alone") << "de" << QStringList { "de" };
        QTest::newRow("codeset without territory") << "pt.ISO-8859-1" << QStringList { "pt" };
        // The modifier outranks the territory: both folders with @latin come before the two
        // without it.
        QTest::newRow("modifier") << "sr_RS.UTF-8@latin" << QStringList { "sr_RS@latin", "sr@latin", "sr_RS", "sr" };
        QTest::newRow("numeric territory") << "es_419" << QStringList { "es_419", "es" };
        QTest::newRow("French") << "fr_FR.UTF-8" << QStringList { "fr_FR", "fr" };
        QTest::newRow("C") << "C" << QStringList();
        QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList();
        QTest::newRow("POSIX") << "POSIX" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        // Whatever the environment holds never reaches outside the translations folder.
        QTest::newRow("parent folder") << "../../../etc" << QStringList();
        // The codeset is not part of any folder name, yet a bad one voids the whole locale name
        // instead of being dropped.
        QTest::newRow("slash in the codeset") << "en_US./../x" << QStringList();
        QTest::newRow("slash in the modifier") << "en@/tmp" << QStringList();
        QTest::newRow("absolute path") << "/tmp/en" << QStringList();
        QTest::newRow("blank") << "en US" << QStringList();
        QTest::newRow("marker with nothing after it") << "en_.UTF-8" << QStringList();
        // The codeset must come before the modifier; here "euro.UTF-8" would follow the @, and the
        // name is refused rather than reordered.
        QTest::newRow("modifier before the codeset") << "de_DE@euro.UTF-8" << QStringList();
        QTest::newRow("digit in the language") << "e1_US" << QStringList();
        // A letter for Unicode, but not in ASCII: a test such as QChar::isLetter would let it
        // through.
        QTest::newRow("non-ASCII letter") << "fr_FR@\u00e9" << QStringList();
    }
    void languesDuLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, langues);
        QCOMPARE(ohmaton::languesDuLocale(locale), langues);
    }

    // gettext's order: LC_ALL, then LC_MESSAGES, then LANG; a variable set to nothing counts as unset.
    void localeDesMessages_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("locale");
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("LANG") << QStringList { "LANG=en_GB.UTF-8" } << "en_GB.UTF-8";
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList { "LANG=fr_FR.UTF-8", "LC_MESSAGES=en_US.UTF-8" } << "en_US.UTF-8";
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << QStringList { "LC_ALL=de_DE.UTF-8", "LC_MESSAGES=en_US.UTF-8", "LANG=fr_FR.UTF-8" } << "de_DE.UTF-8";
        QTest::newRow("empty LC_ALL") << QStringList { "LC_ALL=", "LANG=en_US.UTF-8" } << "en_US.UTF-8";
        QTest::newRow("LANGUAGE is not read") << QStringList { "LANGUAGE=en", "LANG=fr_FR.UTF-8" } << "fr_FR.UTF-8";
    }
    void localeDesMessages()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, locale);
        // The name is what precedes the first "=", the value all that follows. "LC_ALL=" gives an
        // empty value, which on Unix leaves the variable set but empty, the case the "empty
        // LC_ALL" row needs.
        for (const QString& variable : variables)
            qputenv(variable.section('=', 0, 0).toLatin1(), variable.section('=', 1).toUtf8());
        QCOMPARE(ohmaton::localeDesMessages(), locale);
    }

    // LANGUAGE's list before the locale, as gettext reads it; each entry falls back from territory to language.
    void languesDemandees_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("langues");
        QTest::newRow("no LANGUAGE: the locale's") << "de_DE.UTF-8"
                                                   << "" << QStringList { "de_DE", "de" };
        // pt_BR already brings pt, so the list's own pt adds nothing: three folders, not four.
        QTest::newRow("a list, each entry with its fallback") << "de_DE.UTF-8"
                                                              << "pt_BR:pt:en" << QStringList { "pt_BR", "pt", "en" };
        QTest::newRow("LANGUAGE replaces the locale") << "de_DE.UTF-8"
                                                      << "it" << QStringList { "it" };
        QTest::newRow("empty entries skipped") << "de_DE.UTF-8"
                                               << ":nl::cs:" << QStringList { "nl", "cs" };
        QTest::newRow("a territory then its language") << "en_US.UTF-8"
                                                       << "pt_BR:es_ES" << QStringList { "pt_BR", "pt", "es_ES", "es" };
        // The first mention fixes the place: pt stays ahead, and the pt that pt_BR falls back to
        // is not added again.
        QTest::newRow("a language named twice comes once") << "en_US.UTF-8"
                                                           << "pt:pt_BR" << QStringList { "pt", "pt_BR" };
        QTest::newRow("an entry that names no locale is passed over") << "en_US.UTF-8"
                                                                      << "../etc:de" << QStringList { "de" };
        // gettext ignores LANGUAGE in the C locale, and an unset locale is the C locale.
        QTest::newRow("C locale") << "C.UTF-8"
                                  << "de" << QStringList();
        QTest::newRow("no locale") << ""
                                   << "de" << QStringList();
        // French is built in: what the user ranks after it is not wanted.
        QTest::newRow("nothing after French") << "en_US.UTF-8"
                                              << "it:fr_CA:en" << QStringList { "it", "fr_CA", "fr" };
    }
    void languesDemandees()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QStringList, langues);
        // LANG alone decides the locale here, as init has cleared LC_ALL and LC_MESSAGES, which
        // would pass before it.
        qputenv("LANG", lang.toUtf8());
        // A row without LANGUAGE sets it to an empty text rather than leaving it out, so an empty
        // list has to count as no list.
        qputenv("LANGUAGE", language.toUtf8());
        QCOMPARE(ohmaton::languesDemandees(), langues);
    }

    // On a tree laid out as an installation: bin/ beside share/ohmaton/translations, and a configuration folder.
    // Each row creates some of the candidate files and names the one that must be chosen.
    void trouveTraduction_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QString>("choisi");
        // Paths are relative to the scratch folder, and the same text serves to create a file and
        // to name the expected one.
        const QString aCote = "bin/lang.omt", utilisateur = "config/ohmaton/lang.omt";
        const QString en = "share/ohmaton/translations/en/lang.omt";
        const QString enGB = "share/ohmaton/translations/en_GB/lang.omt";
        const QString pt = "share/ohmaton/translations/pt/lang.omt";
        const QString de = "share/ohmaton/translations/de/lang.omt";
        QTest::newRow("nothing anywhere") << "en_US.UTF-8"
                                          << "" << QStringList() << "";
        QTest::newRow("the language's file") << "en_US.UTF-8"
                                             << "" << QStringList { en } << en;
        QTest::newRow("the territory's file first") << "en_GB.UTF-8"
                                                    << "" << QStringList { en, enGB } << enGB;
        QTest::newRow("another territory falls back") << "en_AU.UTF-8"
                                                      << "" << QStringList { en, enGB } << en;
        // The English file is there but must not be taken: an empty result keeps the built-in
        // French.
        QTest::newRow("no file for French") << "fr_FR.UTF-8"
                                            << "" << QStringList { en } << "";
        QTest::newRow("the C locale") << "C.UTF-8"
                                      << "" << QStringList { en } << "";
        QTest::newRow("the user's own before the language's") << "en_US.UTF-8"
                                                              << "" << QStringList { en, utilisateur } << utilisateur;
        QTest::newRow("beside the executable first") << "en_US.UTF-8"
                                                     << "" << QStringList { en, utilisateur, aCote } << aCote;
        // No locale means no language folder, but the place beside the executable does not depend
        // on the language.
        QTest::newRow("beside the executable, no locale") << ""
                                                          << "" << QStringList { aCote } << aCote;
        // Writing "bin/lang.omt/x" makes lang.omt a folder. A search that only asked whether the
        // path exists would stop there instead of going on to the English file.
        QTest::newRow("a folder named lang.omt is no file") << "en_US.UTF-8"
                                                            << "" << QStringList { en, "bin/lang.omt/x" } << en;
        // pt_BR has no file, so its fallback pt wins; the file for de, the locale's language, does
        // not count once LANGUAGE is set.
        QTest::newRow("LANGUAGE's first language that has a file") << "de_DE.UTF-8"
                                                                   << "pt_BR:pt:en" << QStringList { en, pt, de } << pt;
        QTest::newRow("LANGUAGE down to the last") << "de_DE.UTF-8"
                                                   << "it:en" << QStringList { en, de } << en;
        QTest::newRow("LANGUAGE without a file: French, not the locale's") << "de_DE.UTF-8"
                                                                           << "it" << QStringList { de } << "";
        QTest::newRow("French before English in LANGUAGE") << "en_US.UTF-8"
                                                           << "fr:en" << QStringList { en } << "";
        QTest::newRow("LANGUAGE after the user's own") << "de_DE.UTF-8"
                                                       << "pt" << QStringList { pt, utilisateur } << utilisateur;
    }
    void trouveTraduction()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QStringList, fichiers);
        QFETCH(QString, choisi);
        // A new tree for each row, removed with its content when the slot ends, so no row sees
        // another's files.
        QTemporaryDir racine;
        QVERIFY(racine.isValid());
        const QDir r(racine.path());
        QVERIFY(r.mkpath("bin"));
        for (const QString& fichier : fichiers)
            QVERIFY(ecrit(r.filePath(fichier)));
        // Keeps the search away from the real configuration folder of whoever runs the tests,
        // where a lang.omt would be chosen before the shipped ones.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(r.filePath("config")));
        qputenv("LANG", lang.toUtf8());
        qputenv("LANGUAGE", language.toUtf8());

        // The paths are compared as text: one spelled "bin/../share/..." would fail even though it
        // leads to the same file. The empty case is apart because filePath("") would name the
        // scratch folder itself.
        QCOMPARE(ohmaton::trouveTraduction(r.filePath("bin")), choisi.isEmpty() ? QString() : r.filePath(choisi));
    }

    // The path reaches the reader whole, whatever its characters.
    void cheminNatif()
    {
        // The Ω is outside Latin-1, so a conversion through a one-byte Western encoding would lose
        // it. Nothing is opened: the folder need not exist.
        const QString chemin = QStringLiteral("/tmp/Résistances Ω/lang.omt");
        QCOMPARE(QString::fromStdU16String(ohmaton::cheminNatif(chemin).u16string()), chemin);
    }
};

// Runs without a graphical session, as nothing here needs a window. The .moc is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestEmplacementTraduction)
#include "TestEmplacementTraduction.moc"
