#pragma once

#include "core/docket/docket_numbers.h"
#include "core/l10n/app_localizations.h"
#include "core/model/form_model.h"
#include "core/storage/storage_layout.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace quillbox {

// The input editor's "Numbering" part: the pattern, checked as it is typed, and the number
// the next submitted docket gets, which the user may set (to carry on from another program's
// numbers, say).
class NumberingField : public QWidget
{
    Q_OBJECT

public:
    // `series` is this computer's, which "{series}" in a pattern stands for.
    NumberingField(const FormModel2 &model, const QString &widgetId, const StorageLayout &storage,
                   const AppLocalizations &texts, const QString &series = {},
                   QWidget *parent = nullptr);

    QString pattern() const;
    // No pattern, or one that can number dockets.
    bool usable() const { return m_usable; }
    // Stores the next number when the user changed it. The error says why it could not.
    Result<void> saveNextNumber() const;

signals:
    void usableChanged(bool usable);

private:
    void check();

    DocketCounters m_counters;
    CounterKey m_key;
    QString m_series;
    AppLocalizations m_texts;
    QLineEdit *m_pattern;
    QWidget *m_nextRow = nullptr;
    QSpinBox *m_next;
    QLabel *m_check;
    qint64 m_storedNext = firstDocketNumber;
    bool m_usable = true;
};

} // namespace quillbox
