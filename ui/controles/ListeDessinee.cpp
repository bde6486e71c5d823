// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "ListeDessinee.h"

#include "InterfacesAccessibles.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

Canevas::Canevas(QPainter& peintre)
    : m_peintre(peintre)
{
}

void Canevas::remplit(const QRect& rect)
{
    m_peintre.fillRect(rect, couleurFond);
}

void Canevas::ecrit(int x, int y, const QString& texte)
{
    m_peintre.setFont(police);
    m_peintre.setPen(couleurPolice);
    m_peintre.setBackground(couleurFond);
    m_peintre.setBackgroundMode(Qt::OpaqueMode);
    m_peintre.drawText(QPoint(x, y + m_peintre.fontMetrics().ascent()), texte);
}

namespace {

// Styles such as Fusion answer SH_ComboBox_Popup with true for a list that cannot be typed into: the list
// then opens as a menu laid over the field with the current entry on it, with scroll arrows, and ignores
// maxVisibleItems. The band lists must open below their field to a fixed number of 16-pixel entries, so the
// application's style says no for them and answers everything else as the style it wraps.
//
// It is the application's style rather than one set on each list: a style set on a list makes QComboBox build
// the list's drop-down at once, where the drop-down can wait until the list is first opened.
//
// The same style keeps the window's tab row whole: six tabs in French ("Associations" among them) with the style's
// blank on each side of every caption need some 430 pixels where the window has 385, and the tab bar would show
// scroll arrows. Ten pixels less around each caption leave the row as the style draws it, only tighter.
class StyleListeDeroulante : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(
        StyleHint indice, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* retour) const override
    {
        if (indice == SH_ComboBox_Popup && qobject_cast<const ListeDessinee*>(widget))
            return 0;
        return QProxyStyle::styleHint(indice, option, widget, retour);
    }

    int pixelMetric(PixelMetric mesure, const QStyleOption* option, const QWidget* widget) const override
    {
        const int valeur = QProxyStyle::pixelMetric(mesure, option, widget);
        if (mesure == PM_TabBarTabHSpace && qobject_cast<const QTabBar*>(widget))
            return std::max(valeur - 10, 8);
        return valeur;
    }

    // A desktop may give its own proxy style (qt6ct does, for one), which this style then wraps. The style inside
    // that proxy asks the proxy, not this style, how much blank to leave around a caption: it would take its full
    // blank off a tab sized for ours, and clip the caption on both sides. The caption is then drawn over the tab
    // widened by the blank saved, so that what is left for it is the width it was sized for.
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* peintre, const QWidget* widget) const override
    {
        const auto* onglet = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (element != CE_TabBarTab || !onglet || !qobject_cast<const QTabBar*>(widget)
            || !qobject_cast<const QProxyStyle*>(baseStyle())) {
            QProxyStyle::drawControl(element, option, peintre, widget);
            return;
        }
        QProxyStyle::drawControl(CE_TabBarTabShape, option, peintre, widget);
        const int economie = QProxyStyle::pixelMetric(PM_TabBarTabHSpace, option, widget)
            - pixelMetric(PM_TabBarTabHSpace, option, widget);
        QStyleOptionTab legende(*onglet);
        legende.rect.adjust(-economie / 2, 0, economie - economie / 2, 0);
        QProxyStyle::drawControl(CE_TabBarTabLabel, &legende, peintre, widget);
    }
};

// The dotted frame of a focused entry: every other pixel of the entry's outline, inverted.
void dessineCadreFocus(QPainter& peintre, const QRect& rect)
{
    QPen pointille(Qt::white, 0);
    pointille.setDashPattern({ 1.0, 1.0 });
    peintre.setPen(pointille);
    peintre.setBrush(Qt::NoBrush);
    peintre.setCompositionMode(QPainter::RasterOp_NotDestination);
    peintre.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

// Paints the entries of the open list through the list's draw handler.
class DelegueListeDessinee : public QAbstractItemDelegate
{
public:
    explicit DelegueListeDessinee(ListeDessinee* liste)
        : QAbstractItemDelegate(liste)
        , m_liste(liste)
    {
    }

    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_liste->dessineElement(*peintre, index.row(), option.rect,
            { option.state.testFlag(QStyle::State_Selected), option.state.testFlag(QStyle::State_HasFocus) });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return { option.rect.width(), ListeDessinee::HauteurElement };
    }

private:
    ListeDessinee* m_liste;
};

ListeDessinee::ListeDessinee(QWidget* parent)
    : QComboBox(parent)
{
    Q_ASSERT_X(dynamic_cast<StyleListeDeroulante*>(QApplication::style()), "ListeDessinee",
        "installeStyle() must run before the first list is made");
    installeInterfacesAccessibles();
}

void ListeDessinee::installeStyle(QStyle* base)
{
    // With no style given, the proxy wraps the one Qt would have chosen, -style and QT_STYLE_OVERRIDE included.
    QApplication::setStyle(new StyleListeDeroulante(base));
}

void ListeDessinee::showPopup()
{
    // The drop-down is made when the list first opens (or is first clicked); its entries are ours from then on.
    if (!m_delegue) {
        m_delegue = new DelegueListeDessinee(this);
        setItemDelegate(m_delegue);
    }
    QComboBox::showPopup();
}

void ListeDessinee::setGestionnaireDessin(GestionnaireDessin gestionnaire)
{
    m_gestionnaire = gestionnaire;
    update();
}

Canevas& ListeDessinee::canevas() const
{
    Q_ASSERT(m_canevas);
    return *m_canevas;
}

// The field as a desktop list has it: 3 pixels in from the left edge, one entry high and centred, up to where
// the style puts the arrow. Styles such as Fusion start their own field further right, which would clip the
// first pixel of a text drawn at x = 3.
QRect ListeDessinee::rectChamp() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect champStyle = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return QRect(QPoint(RetraitChamp, (height() - HauteurElement) / 2),
        QPoint(champStyle.right(), (height() - HauteurElement) / 2 + HauteurElement - 1));
}

void ListeDessinee::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame and the arrow come from the style; the field is ours, its focus shown by the dotted frame alone.
    option.currentText.clear();
    option.currentIcon = QIcon();
    option.state &= ~QStyle::State_HasFocus;
    peintre.drawComplexControl(QStyle::CC_ComboBox, option);

    // While the list has the focus, its closed field counts as selected and focused, as on the desktop; the open
    // list keeps that focus for the field.
    const bool focus = hasFocus() || estOuverte();
    dessineElement(peintre, currentIndex(), rectChamp(), { focus, focus });
}

bool ListeDessinee::estOuverte() const
{
    // Asked without view(), which would make the drop-down of a list never opened.
    return m_delegue && view()->isVisible();
}

void ListeDessinee::dessineElement(QPainter& peintre, int indice, const QRect& rect, EtatElement etat)
{
    peintre.save();
    peintre.setClipRect(rect, Qt::IntersectClip);
    Canevas canevas(peintre);
    canevas.police = font();
    canevas.couleurFond = palette().color(QPalette::Base);
    canevas.couleurPolice = palette().color(QPalette::Text);
    const bool existe = indice >= 0 && indice < count();
    const bool remplacee = indice < 0 && !placeholderText().isEmpty();
    if ((existe || remplacee) && etat.selectionne) {
        canevas.couleurFond = palette().color(QPalette::Highlight);
        canevas.couleurPolice = palette().color(QPalette::HighlightedText);
    }
    if ((existe || remplacee) && m_gestionnaire) {
        m_canevas = &canevas;
        m_gestionnaire(this, existe ? indice : -1, rect, etat);
        m_canevas = nullptr;
    } else {
        canevas.remplit(rect);
    }
    if (etat.focus)
        dessineCadreFocus(peintre, rect);
    peintre.restore();
}
