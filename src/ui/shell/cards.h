#pragma once

#include <QString>

#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QWidget;

namespace quillbox {

// The white rounded card that list pages and the fill page are made of.
QFrame *makeCard(const QString &objectName);
// A name on a card: 16 px, medium weight, shown as typed.
QLabel *makeNameLabel(const QString &name);
// A flat button on a list card. A destructive one is drawn red, or grey while disabled.
struct CardAction
{
    QString text;
    QString objectName;
    std::function<void()> run;
    bool destructive = false;
    bool enabled = true;
};
// A list card: the name, then `details` when given, then a row of the actions in order.
QFrame *makeListCard(const QString &name, QWidget *details, const std::vector<CardAction> &actions);
// A centred, indeterminate progress bar for a page that is still loading.
QWidget *makeLoadingIndicator();

} // namespace quillbox
