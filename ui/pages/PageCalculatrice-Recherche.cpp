// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The search field of the calculator page: the key filter of Edit1, the mapping of what is pasted or dropped into
// it, the OK button as the default button while Edit1 has the focus, the reading of the value, and the values
// other pages give the calculator.
#include "PageCalculatrice.h"

#include "BoiteMessage.h"
#include "Controles.h"
#include "FiltreFrappe.h"
#include "FormatValeur.h"
#include "LabelCliquable.h"
#include "LectureSaisie.h"
#include "NomAccessible.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <utility>

using namespace ohmaton;

namespace {

// Hands the events of one widget to a handler of the page before the widget sees them; the handler returns
// true for an event it has dealt with.
class EcouteurEvenements : public QObject
{
public:
    EcouteurEvenements(QObject* parent, std::function<bool(QEvent*)> gestionnaire)
        : QObject(parent)
        , m_gestionnaire(std::move(gestionnaire))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* evenement) override { return m_gestionnaire(evenement); }

private:
    std::function<bool(QEvent*)> m_gestionnaire;
};

} // namespace

void PageCalculatrice::brancheChampRecherche()
{
    auto* ecouteur = new EcouteurEvenements(Edit1, [this](QEvent* evenement) {
        switch (evenement->type()) {
        case QEvent::KeyPress:
            return Edit1KeyPress(static_cast<QKeyEvent*>(evenement));
        case QEvent::FocusIn:
            Edit1Enter();
            break;
        case QEvent::FocusOut:
            Edit1Exit();
            break;
        default:
            break;
        }
        return false;
    });
    ecouteur->setObjectName(QStringLiteral("EcouteurEdit1"));
    Edit1->installEventFilter(ecouteur);
    m_filtreEdit1 = new FiltreFrappe(
        Edit1, [this] { return m_code.separateur(); },
        [this](const std::string& nom) { return QString::fromStdString(m_messages.ligneIncompris(nom)); });
    // A plain window has no default-button mechanism of its own (only dialogs do): Enter in the field clicks
    // OK here, and the default-button state gives OK its look.
    connect(Edit1, &QLineEdit::returnPressed, BoutonOK, &QPushButton::click);
    connect(BoutonOK, &QPushButton::clicked, this, &PageCalculatrice::BoutonOKClick);
}

// The page's destructor calls this: the field's focus events must not reach a page being destroyed.
void PageCalculatrice::debrancheChampRecherche()
{
    delete Edit1->findChild<QObject*>(QStringLiteral("EcouteurEdit1"), Qt::FindDirectChildrenOnly);
}

// Typed characters only: each one passes or is replaced (K, M, R), or the key is refused and says so. Pasted or
// dropped text stays as it is: its case is its meaning, and the reader names what it cannot read.
bool PageCalculatrice::Edit1KeyPress(QKeyEvent* touche)
{
    return m_filtreEdit1->filtre(touche);
}

void PageCalculatrice::Edit1Enter()
{
    BoutonOK->setDefault(true);
}

void PageCalculatrice::Edit1Exit()
{
    BoutonOK->setDefault(false);
}

// The field itself is never changed: a refused value leaves the text there for the user to correct, and the message
// names what was not understood.
void PageCalculatrice::BoutonOKClick()
{
    // The empty field reads as 0, the one text without a digit the calculator takes.
    const QString texte = Edit1->text();
    SaisieLue lue
        = texte.isEmpty() ? LitSaisie("0", m_code.separateur()) : LitSaisie(texte.toStdString(), m_code.separateur());
    const Message message = m_code.AppliqueLecture(lue);
    if (message != Message::Aucun) {
        ShowMessage(QString::fromStdString(m_messages.texte(message, lue)));
        return;
    }
    afficheModele();
    m_valeurTapee = std::move(lue);
    afficheNoteChiffres();
}

void PageCalculatrice::afficheNoteChiffres()
{
    const std::string note = m_valeurTapee ? m_messages.noteChiffres(*m_valeurTapee, m_code) : std::string();
    ecritTexte(LabelNoteChiffres, QString::fromStdString(note));
    LabelNoteChiffres->setVisible(!note.empty());
    if (note.empty())
        return;
    // Five bands show three digits: the note offers them while fewer are shown.
    const QString clic = m_code.NbAnneaux() < 5 ? QString::fromStdString(m_messages.msgCinqAnneaux) : QString();
    LabelNoteChiffres->setToolTip(clic);
    LabelNoteChiffres->setAccessibleDescription(clic);
    // A note that appears after a value was typed is news a screen reader would otherwise never announce.
    annonce(LabelNoteChiffres);
}

// Five bands show three digits: the value typed is read again with them, as if typed with five bands.
void PageCalculatrice::LabelNoteChiffresClick()
{
    if (!m_valeurTapee || m_code.NbAnneaux() >= 5)
        return;
    SaisieLue lue = *m_valeurTapee;
    m_code.setNbAnneaux(5);
    m_code.AppliqueLecture(lue);
    afficheModele();
    m_valeurTapee = std::move(lue);
    afficheNoteChiffres();
}

// The field follows the value shown: text left there from before a change by the lists, the band count, a standard
// value or a new separator would give another value at the next OK, or be refused. The value is written without the
// blank before K or M, which the field does not take. Only the text changes: it is not read until OK, the focus stays
// where it is, and the model and the note are left as they are. The bands also show values beyond the field's range
// (0,05 ohm, 990 M): they are written too, and OK says why it refuses them.
void PageCalculatrice::ecritValeurDansChamp(Etendu ohms)
{
    std::string saisie = FormatValeur(ohms, m_code.separateur());
    std::erase(saisie, ' ');
    Edit1->setText(QString::fromStdString(saisie));
}

// A value from another page goes as a user would give it: typed in the search field and read by the OK button.
void PageCalculatrice::tapeValeur(Etendu ohms)
{
    ecritValeurDansChamp(ohms);
    Edit1->setFocus(Qt::OtherFocusReason);
    BoutonOK->click();
}
