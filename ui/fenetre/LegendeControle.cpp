// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LegendeControle.h"

#include "Controles.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// The tab row a page belongs to, if the widget is a page.
QTabWidget* ongletsDe(QWidget* page)
{
    for (QWidget* parent = page->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* onglets = qobject_cast<QTabWidget*>(parent))
            return onglets->indexOf(page) >= 0 ? onglets : nullptr;
    return nullptr;
}

// A page taken out of its tab row (the credits page without a translation) keeps its caption as its title.
bool estPageRetiree(const QWidget* widget)
{
    const QWidget* pile = widget->parentWidget();
    return pile && qobject_cast<const QTabWidget*>(pile->parentWidget()) && !widget->windowTitle().isEmpty();
}

} // namespace

std::optional<QString> legendeControle(QObject& objet)
{
    if (auto* widget = qobject_cast<QWidget*>(&objet)) {
        if (QTabWidget* onglets = ongletsDe(widget))
            return onglets->tabText(onglets->indexOf(widget));
        if (estPageRetiree(widget))
            return widget->windowTitle();
    }
    if (auto* l = qobject_cast<QLabel*>(&objet))
        return l->text();
    if (auto* groupe = qobject_cast<QGroupBox*>(&objet))
        return groupe->title();
    if (auto* bouton = qobject_cast<QAbstractButton*>(&objet))
        return bouton->text();
    if (auto* action = qobject_cast<QAction*>(&objet))
        return action->text();
    return std::nullopt;
}

bool ecritLegendeControle(QObject& objet, const QString& t)
{
    if (auto* widget = qobject_cast<QWidget*>(&objet)) {
        if (QTabWidget* onglets = ongletsDe(widget)) {
            onglets->setTabText(onglets->indexOf(widget), t);
            return true;
        }
    }
    if (auto* l = qobject_cast<QLabel*>(&objet)) {
        // A caption is shown as written: a translated text that looks like markup must not turn into rich text.
        l->setTextFormat(Qt::PlainText);
        ecritLegende(l, t);
    } else if (auto* groupe = qobject_cast<QGroupBox*>(&objet)) {
        groupe->setTitle(t);
    } else if (auto* bouton = qobject_cast<QAbstractButton*>(&objet)) {
        bouton->setText(t);
    } else if (auto* action = qobject_cast<QAction*>(&objet)) {
        action->setText(t);
    } else {
        return false;
    }
    return true;
}
