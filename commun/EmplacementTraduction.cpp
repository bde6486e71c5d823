// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "EmplacementTraduction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace ohmaton {

namespace {

const QString NomFichier = QStringLiteral("lang.omt");

// Whether texte holds minimum to maximum characters, each an ASCII letter, or also an ASCII digit or one of autres.
bool composeDe(QStringView texte, qsizetype minimum, qsizetype maximum, bool chiffres, QLatin1String autres = {})
{
    const auto permis = [&](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
            || (chiffres && ((c >= u'0' && c <= u'9') || autres.contains(c)));
    };
    return texte.size() >= minimum && texte.size() <= maximum && std::all_of(texte.begin(), texte.end(), permis);
}

// Cuts reste at the first marker and returns what followed, marker first; empty when reste has no marker.
QString detache(QString& reste, QChar marqueur)
{
    const qsizetype position = reste.indexOf(marqueur);
    if (position < 0)
        return {};
    QString partie = reste.sliced(position);
    reste.truncate(position);
    return partie;
}

// Whether an optional part is absent, or its marker then 1 to maximum letters, digits and characters of autres.
bool partieValide(const QString& partie, qsizetype minimum, qsizetype maximum, QLatin1String autres = {})
{
    return partie.isEmpty() || composeDe(QStringView(partie).sliced(1), minimum, maximum, true, autres);
}

} // namespace

QStringList languesDuLocale(const QString& locale)
{
    // language[_territory][.codeset][@modifier]; letters and digits only in the parts that name a folder. Read by
    // hand: a regular expression would load and compile PCRE2 at every start-up, for 340 KiB more memory.
    QString langue = locale;
    const QString variante = detache(langue, u'@');
    const QString codeset = detache(langue, u'.');
    const QString territoire = detache(langue, u'_');
    const QLatin1String symboles("_-");
    if (!composeDe(langue, 2, 8, false) || langue == QLatin1String("POSIX") || !partieValide(territoire, 2, 3)
        || !partieValide(codeset, 1, 64, symboles) || !partieValide(variante, 1, 64, symboles))
        return {};
    QStringList langues;
    if (!variante.isEmpty()) {
        if (!territoire.isEmpty())
            langues << langue + territoire + variante;
        langues << langue + variante;
    }
    if (!territoire.isEmpty())
        langues << langue + territoire;
    langues << langue;
    return langues;
}

QString localeDesMessages()
{
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString valeur = qEnvironmentVariable(variable);
        if (!valeur.isEmpty())
            return valeur;
    }
    return {};
}

QStringList languesDemandees()
{
    const QStringList duLocale = languesDuLocale(localeDesMessages());
    if (duLocale.isEmpty())
        return {};
    const QString liste = qEnvironmentVariable("LANGUAGE");
    if (liste.isEmpty())
        return duLocale;
    QStringList langues;
    for (const QString& entree : liste.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QStringList dossiers = languesDuLocale(entree);
        for (const QString& dossier : dossiers)
            if (!langues.contains(dossier))
                langues << dossier;
        if (!dossiers.isEmpty() && dossiers.constLast() == QLatin1String("fr"))
            break;
    }
    return langues;
}

QStringList emplacementsTraduction(const QString& dossierProgramme)
{
    const QDir programme(dossierProgramme);
    QStringList emplacements { programme.filePath(NomFichier) };
    const QString configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!configuration.isEmpty())
        emplacements << QDir(configuration).filePath(QStringLiteral("ohmaton/") + NomFichier);
    const QDir traductions(programme.filePath(QStringLiteral(OHMATON_TRADUCTIONS_RELATIF)));
    for (const QString& langue : languesDemandees())
        emplacements << QDir::cleanPath(traductions.filePath(langue + QLatin1Char('/') + NomFichier));
    return emplacements;
}

QString trouveTraduction(const QString& dossierProgramme)
{
    for (const QString& chemin : emplacementsTraduction(dossierProgramme))
        if (QFileInfo(chemin).isFile())
            return chemin;
    return {};
}

std::filesystem::path cheminNatif(const QString& chemin)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(chemin.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(chemin).toStdString());
#endif
}

} // namespace ohmaton
