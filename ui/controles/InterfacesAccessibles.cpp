// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "InterfacesAccessibles.h"

#include "LabelCliquable.h"
#include "ListeDessinee.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>

namespace {

// Presents the label as a link that assistive tools can press; a press goes straight to the
// label's active(), with no mouse event made up for it.
class AccessibleLabelCliquable : public QAccessibleWidget
{
public:
    explicit AccessibleLabelCliquable(LabelCliquable* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text genre) const override
    {
        // An accessible name set on the widget wins: the caption stands in only while that name is
        // empty.
        if (genre == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(genre);
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            label()->active();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        // This only announces the keys; nothing in this class handles them.
        if (action == pressAction())
            return { QStringLiteral("Return"), QStringLiteral("Space") };
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The cast holds because fabrique makes this interface only for an object whose class name
    // matched.
    LabelCliquable* label() const { return static_cast<LabelCliquable*>(widget()); }
};

// A drop-down list as Qt presents one, its open list as its one child, but named by its accessible name.
class AccessibleListe : public QAccessibleWidget
{
public:
    explicit AccessibleListe(ListeDessinee* liste)
        : QAccessibleWidget(liste, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text genre) const override
    {
        // Without selection, the field shows the placeholder text where there is one.
        if (genre == QAccessible::Value || (genre == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return liste()->currentIndex() < 0 ? liste()->placeholderText() : liste()->currentText();
        return QAccessibleWidget::text(genre);
    }

    // The open list exists once asked for: a screen reader asking makes it, as opening it would.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int indice) const override
    {
        // Qt keeps one interface per object in its cache and owns it, so asking again gives the
        // same one and the caller must not delete it.
        return indice == 0 ? QAccessible::queryAccessibleInterface(liste()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        // Must agree with child(): the view is 0, and anything else, null included, is -1.
        return enfant && enfant->object() == liste()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.expandable = true;
        // Read from the view at each call, so there is no stored state to keep in step with the
        // list opening and closing.
        etat.expanded = liste()->view()->isVisible();
        etat.collapsed = !etat.expanded;
        return etat;
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction(), pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Both names open the list, so they must stay the two that actionNames adds.
        if (action == showMenuAction() || action == pressAction())
            liste()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ListeDessinee* liste() const { return static_cast<ListeDessinee*>(widget()); }
};

// The classes installeInterfaceFenetre was given.
QSet<QString>& classesFenetres()
{
    static QSet<QString> classes;
    return classes;
}

// Qt calls this with the object's class name, then with each superclass's in turn until an
// interface comes back. A subclass of a listed class is therefore served too, and the strings
// compared here must follow any renaming of the classes.
QAccessibleInterface* fabrique(const QString& classe, QObject* objet)
{
    if (!objet || !objet->isWidgetType())
        return nullptr;
    // QAccessibleWidget names a window by its title.
    if (classesFenetres().contains(classe))
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Window);
    if (classe == QLatin1String("LabelCliquable"))
        return new AccessibleLabelCliquable(static_cast<LabelCliquable*>(objet));
    if (classe == QLatin1String("ListeDessinee"))
        return new AccessibleListe(static_cast<ListeDessinee*>(objet));
    // Null is no failure: Qt goes on to its other factories and the superclass, ending with its
    // own interface for the widget.
    return nullptr;
}

} // namespace

void installeInterfacesAccessibles()
{
    // The initializer of a local static runs once, so repeated calls leave a single factory
    // installed.
    static const bool installee = [] {
        QAccessible::installFactory(&fabrique);
        return true;
    }();
    Q_UNUSED(installee);
}

// The class is recorded, not the window, so every instance of it is covered and a second call
// changes nothing. Call it before the window's interface is first asked for: Qt would keep the one
// already cached.
void installeInterfaceFenetre(const QWidget& fenetre)
{
    // metaObject() is virtual: called from a base class's constructor, it would give the base's
    // name.
    classesFenetres().insert(QString::fromLatin1(fenetre.metaObject()->className()));
    installeInterfacesAccessibles();
}
