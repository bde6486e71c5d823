// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "PagesAPropos.h"

#include "Controles.h"
#include "Coordonnees.h"
#include "Icone.h"
#include "LabelCliquable.h"
#include "Liens.h"

#include <QFrame>
#include <QLabel>

namespace {

// Builds the contents of two information pages from constant tables, one row per control. Each row
// gives the object name, kind, place and caption, and a single function walks a table in order,
// making the controls as children of a new page widget. Rules and links are finished early in that
// loop; the other kinds start as a plain label and get their particular touches afterwards. A
// row's name also serves as the key for looking up its built-in caption or translated position, so
// renaming a row affects those lookups too.
enum class Genre { Texte, Titre, LienMail, LienWeb, Paragraphe, Image, Regle };

struct Element {
    const char* nom;
    Genre genre;
    QRect place; // a null size: the label sizes itself to its text
    const char* texte; // nullptr: the built-in caption, which a translation file can replace
};

// The left edge of a label that the translation moves after its caption, which is in the table of controls.
constexpr int Traduite = -1;

// clang-format off
constexpr Element PageAPropos[] = {
    { "Image1",         Genre::Image,      { 16, 17, 32, 32 },  "" },
    { "LabelOhmaton",   Genre::Titre,      { 56, 16, 0, 0 },    "OHMATON" },
    { "LabelVersion",   Genre::Texte,      { 56, 40, 0, 0 },    "Version ...." },
    { "LabelCopyright", Genre::Texte,      { 56, 56, 0, 0 },    nullptr },
    { "Bevel1",         Genre::Regle,      { 56, 80, 297, 2 },  "" },
    { "LabelMail1",     Genre::Texte,      { 56, 90, 0, 0 },    "e-mail :" },
    { "LabelMail",      Genre::LienMail,   { 105, 90, 0, 0 },   AdresseMailAuteur },
    { "LabelWeb1",      Genre::Texte,      { 56, 106, 0, 0 },   "web :" },
    { "LabelWeb",       Genre::LienWeb,    { 92, 106, 0, 0 },   AdresseWebProjet },
    { "Bevel2",         Genre::Regle,      { 56, 128, 297, 2 }, "" },
    { "LabelSign",      Genre::Paragraphe, { 56, 136, 297, 33 },  nullptr },
    { "LabelDist",      Genre::Paragraphe, { 56, 168, 297, 65 },  nullptr },
};

// Only the left edge of the four contact labels is looked up: their heights, 90 and 106, still
// come from this table. Every label here has a null caption, so each name must have a built-in
// one.
constexpr Element PageTraduction[] = {
    { "Image2",          Genre::Image,      { 16, 17, 32, 32 },   "" },
    { "LabelTrad0",      Genre::Titre,      { 56, 16, 0, 0 },     nullptr },
    { "LabelTrad1",      Genre::Texte,      { 56, 40, 0, 0 },     nullptr },
    { "LabelTrad2",      Genre::Texte,      { 56, 56, 0, 0 },     nullptr },
    { "Bevel4",          Genre::Regle,      { 56, 80, 297, 2 },   "" },
    { "LabelTrademail1", Genre::Texte,      { Traduite, 90, 0, 0 },  nullptr },
    { "LabelTrademail",  Genre::LienMail,   { Traduite, 90, 0, 0 },  nullptr },
    { "LabelTradweb1",   Genre::Texte,      { Traduite, 106, 0, 0 }, nullptr },
    { "LabelTradweb",    Genre::LienWeb,    { Traduite, 106, 0, 0 }, nullptr },
    { "Bevel3",          Genre::Regle,      { 56, 128, 297, 2 },  "" },
    { "LabelTradTxt",    Genre::Paragraphe, { 56, 136, 297, 121 }, nullptr },
};
// clang-format on

// Where a label starts: its own top-left corner, or the translation table's left edge at its height.
QPoint coinDe(const Element& e)
{
    // The row for LabelTrademail1 holds (-1, 90), so it asks for the place of that name at height
    // 90; LabelTrad1 holds (56, 40) and starts exactly there.
    return e.place.x() == Traduite ? placeTraduite(e.nom, e.place.y()) : e.place.topLeft();
}

template <size_t N>
QWidget* remplit(QWidget& parent, const Element (&elements)[N])
{
    auto* page = new QWidget(&parent);
    for (const Element& e : elements) {
        // A rule has no text, so it is handled before the caption is worked out.
        if (e.genre == Genre::Regle) {
            auto* regle = new QFrame(page);
            regle->setObjectName(QLatin1String(e.nom));
            regle->setFrameShape(QFrame::HLine);
            regle->setFrameShadow(QFrame::Sunken);
            regle->setGeometry(e.place);
            continue;
        }
        // The texts a translation file replaces start as their built-in captions.
        const QString texte = e.texte ? QString::fromUtf8(e.texte) : legendeIntegree(e.nom);
        if (e.genre == Genre::LienMail || e.genre == Genre::LienWeb) {
            brancheLien(creeLabelCliquable(page, e.nom, coinDe(e), texte),
                e.genre == Genre::LienMail ? GenreLien::Mail : GenreLien::Web);
            continue;
        }
        // A 0 by 0 place counts as empty and is passed on as an invalid QSize, whereas 297 by 33
        // is passed as it is.
        QLabel* label = creeLabel(page, e.nom, coinDe(e), texte, e.place.size().isEmpty() ? QSize() : e.place.size());
        switch (e.genre) {
        case Genre::Titre:
            label->setFont(policeTitre());
            // Changing the font does not resize a label that is in no layout, so it is fitted
            // again to its text.
            label->adjustSize();
            break;
        case Genre::Image:
            label->setPixmap(imageIcone(32));
            break;
        case Genre::Paragraphe:
            label->setWordWrap(true);
            // QLabel centres its text vertically by default, which would push a short paragraph
            // down from the top of its box.
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            break;
        default:
            break;
        }
    }
    // The parent owns the page, which is neither placed nor shown here.
    return page;
}

} // namespace

QWidget* creePageAPropos(QWidget& page)
{
    return remplit(page, PageAPropos);
}

QWidget* creePageTraduction(QWidget& page)
{
    return remplit(page, PageTraduction);
}
