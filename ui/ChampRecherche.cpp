// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The search field of the calculator page: the key filter of Edit1, the OK button as the default button while
// Edit1 has the focus, and the reading of the typed value.
#include "Unit1.h"

#include "BoiteMessage.h"
#include "LectureSaisie.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <utility>

using namespace ohmaton;

namespace {

// Hands the events of one widget to a handler of the window before the widget sees them; the handler returns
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

// Whether a key press types text into a line edit, by the rule the line edit itself applies: shortcuts
// (Ctrl+V among them), editing keys and control characters are not typed text and must reach the field as
// they are.
bool tapeDuTexte(const QKeyEvent* touche)
{
    const QString texte = touche->text();
    if (texte.isEmpty())
        return false;
    const QChar c = texte.front();
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modificateurs = touche->modifiers();
    if (modificateurs == Qt::ControlModifier || modificateurs == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c.isHighSurrogate();
}

} // namespace

void TForm1::brancheChampRecherche()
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
    // A plain window has no default-button mechanism of its own (only dialogs do): Enter in the field clicks
    // OK here, and the default-button state gives OK its look.
    connect(Edit1, &QLineEdit::returnPressed, BoutonOK, &QPushButton::click);
    connect(BoutonOK, &QPushButton::clicked, this, &TForm1::BoutonOKClick);
}

// The window's destructor calls this: the field's focus events must not reach a window being destroyed.
void TForm1::debrancheChampRecherche()
{
    delete Edit1->findChild<QObject*>(QStringLiteral("EcouteurEdit1"), Qt::FindDirectChildrenOnly);
}

// Typed characters only: each one passes, is replaced (the separator, K, M) or is dropped. Pasted text never
// comes this way, so the reading of the field must cope with anything.
bool TForm1::Edit1KeyPress(QKeyEvent* touche)
{
    if (!tapeDuTexte(touche))
        return false;
    const QString tape = touche->text();
    QString filtre;
    for (const char32_t c : tape.toUcs4()) {
        const char32_t garde = FiltreTouche(c, m_code.separateur());
        if (garde != 0)
            filtre += QString::fromUcs4(&garde, 1);
    }
    if (filtre == tape)
        return false; // unchanged: the field inserts it as usual
    if (!filtre.isEmpty())
        Edit1->insert(filtre);
    return true;
}

void TForm1::Edit1Enter()
{
    BoutonOK->setDefault(true);
}

void TForm1::Edit1Exit()
{
    BoutonOK->setDefault(false);
}

// The field itself is never changed: a refused value leaves the text there for the user to correct.
void TForm1::BoutonOKClick()
{
    const Message message = m_code.AppliqueSaisie(Edit1->text().toStdString());
    if (message != Message::Aucun) {
        ShowMessage(QString::fromStdString(m_messages.texte(message)));
        return;
    }
    afficheModele();
}
