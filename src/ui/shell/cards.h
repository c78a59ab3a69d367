#pragma once

#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace quillbox {

// The white rounded card that list pages and the fill page are made of.
QFrame *makeCard(const QString &objectName);
// A name on a card: 16 px, medium weight, shown as typed.
QLabel *makeNameLabel(const QString &name);
// A centred, indeterminate progress bar for a page that is still loading.
QWidget *makeLoadingIndicator();

} // namespace quillbox
