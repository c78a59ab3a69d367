#pragma once

#include "core/docket/docket_model.h"
#include "render/page_renderer.h"
#include "ui/shell/page.h"

#include <QPointer>

#include <map>
#include <optional>
#include <vector>

class QAction;
class QScrollArea;
class QVBoxLayout;

namespace quillbox {

class SignaturePad;

// Filling in a docket: one card per input and signature in fill order, then the template's
// action buttons. Values are written straight into the docket model; saved signatures live
// in memory only and lock the inputs.
class FillDocketPage : public Page
{
    Q_OBJECT

public:
    FillDocketPage(AppContext &context, FillDocketMode mode, QString displayName, FormModel2 model,
                   std::optional<QString> draftName, QWidget *parent = nullptr);

    QString title() const override { return m_displayName; }
    std::optional<QString> helpTopicId() const override;
    QList<QAction *> appBarActions() const override;
    bool canLeave() override;
    void retranslate() override;

    const FormModel2 &model() const { return m_model; }
    const SignaturePngs &signaturePngs() const { return m_signaturePngs; }
    bool inputsLocked() const { return m_inputsLocked; }

private:
    void rebuild();
    void requestRebuild();
    QWidget *buildInputCard(const FormWidgetModel &widget);
    QWidget *buildSignatureCard(const FormWidgetModel &widget);
    void addActionButtons(QVBoxLayout *layout);
    QString labelForButton(FormButtonType type) const;
    FormInputProps *inputOf(const QString &widgetId);

    void clearForm();
    void openPreview();
    void saveDraft();
    void submit();
    void saveAndLockSingleSignature(const QString &widgetId);
    void saveSignatures();
    void clearSignatures();
    void clearSignature(const QString &widgetId);
    bool allSignaturesPresent() const;
    std::optional<QString> draftNameForImages() const;

    FillDocketMode m_mode;
    QString m_displayName;
    FormModel2 m_model;
    std::optional<QString> m_draftName;
    // Pads outlive the cards that show them: a rebuild must not lose the strokes.
    std::map<QString, QPointer<SignaturePad>> m_pads;
    std::vector<QString> m_padOrder;
    SignaturePngs m_signaturePngs;
    bool m_inputsLocked = false;
    bool m_exitAllowed = false;
    bool m_rebuildPending = false;

    QScrollArea *m_scroll;
    QAction *m_previewAction;
    QAction *m_saveAction;
};

} // namespace quillbox
