#pragma once

#include "core/l10n/app_localizations.h"
#include "core/model/form_model.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillbox {

// The input editor's "Calculated" part: the switch, the formula with a menu of the template's
// input names to insert, and a live check of the formula against the rest of the template.
class FormulaField : public QWidget
{
    Q_OBJECT

public:
    FormulaField(const FormModel2 &model, const QString &widgetId, const AppLocalizations &texts,
                 QWidget *parent = nullptr);

    // The formula to store: empty when the input is not calculated.
    QString formula() const;
    // Not calculated, or calculated with a formula that reads and names existing inputs.
    bool usable() const { return m_usable; }

signals:
    void usableChanged(bool usable);
    // The switch or the typed formula changed (by the user).
    void formulaChanged();

private:
    void check();

    FormModel2 m_model; // the template as it is, with this input's formula as typed
    QString m_widgetId;
    AppLocalizations m_texts;
    QCheckBox *m_calculated;
    QWidget *m_formulaBox;
    QLineEdit *m_field;
    QPushButton *m_insert;
    QLabel *m_check;
    bool m_usable = true;
};

// How a formula names an input: as it is, or in brackets when it is not a plain name.
QString formulaReferenceFor(const QString &inputName);

} // namespace quillbox
