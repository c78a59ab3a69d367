#pragma once

#include "core/docket/docket_model.h"
#include "core/docket/value_suggestions.h"
#include "core/formula/docket_formulas.h"
#include "render/page_renderer.h"
#include "render/signature_export.h"
#include "ui/docket/fill_page_cards.h"
#include "ui/shell/page.h"

#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quillbox {

class DocketSubmission;

class DocketRecovery;
class SignaturePad;
struct DocketRecoveryCopy;

// Filling in a docket: one card per input and signature in fill order, then the template's
// action buttons. Values are written straight into the docket model; saved signatures live
// in memory only and lock the inputs. The cards are built once (and again on a language
// change); every later change updates them in place and passes through modelChanged().
class FillDocketPage : public Page
{
    Q_OBJECT

public:
    FillDocketPage(AppContext &context, FillDocketMode mode, QString displayName, FormModel2 model,
                   std::optional<QString> draftName, QWidget *parent = nullptr);

    QString title() const override { return m_displayName; }
    QString documentName() const override { return m_displayName; }
    std::optional<QString> helpTopicId() const override;
    QList<QAction *> appBarActions() const override;
    bool canLeave() override;
    void retranslate() override;

    const FormModel2 &model() const { return m_model; }
    const SignaturePngs &signaturePngs() const { return m_signaturePngs; }
    bool inputsLocked() const { return m_inputsLocked; }
    // True from Submit's rendering until its files are written (or it stops).
    bool isSubmitting() const { return m_submission != nullptr; }

    // The page's state for its recovery copy, and back from one after a crash.
    DocketRecoveryCopy recoveryCopy() const;
    Result<void> restoreRecoveryCopy(const DocketRecoveryCopy &copy);

signals:
    // A value, a saved signature or the lock changed; the cards already show it.
    void modelChanged();

private:
    // What "Undo" after clearing and a stopped submission bring back.
    struct Snapshot
    {
        std::map<QString, QString> values;
        std::map<QString, std::vector<SignatureStroke>> strokes;
        SignaturePngs signaturePngs;
        bool inputsLocked = false;
    };

    void buildCards();
    void applyEmptyInputDefaults();
    // The one place a change ends: empty inputs get their default again, the cards are
    // updated (all but the editor that made the change) and modelChanged() is emitted.
    void changed(bool updateCards = true);
    // Warns on each card whose value would be cut on the page.
    void updateFitWarnings();
    // Shows each calculated input's result, or why it has none, on its card.
    void updateCalculatedCards();
    // Refuses Submit, saying why, while a calculated input has no result or a required input
    // is empty; the first such card is scrolled to and focused.
    bool readyToSubmit();
    void addActionButtons(QVBoxLayout *layout);
    QString labelForButton(FormButtonType type) const;
    FormInputProps *inputOf(const QString &widgetId);

    Snapshot snapshot() const;
    void restore(const Snapshot &state);
    void offerUndo(const QString &message, const Snapshot &before);
    void clearForm();
    void openPreview();
    void saveDraft();
    void submit();
    // Submit's steps after each piece of work on the worker thread.
    void submitChecked(const QString &name);
    void submitWritten(const QString &name, const QString &target, const QByteArray &unkeptPdf);
    void submissionStopped();
    void submissionFailed(const QString &error);
    void saveAndLockSingleSignature(const QString &widgetId);
    void saveSignatures();
    void clearSignatures();
    void forgetSignatures();
    void clearSignature(const QString &widgetId);
    bool allSignaturesPresent() const;
    std::optional<QString> draftNameForImages() const;
    // Offers the values typed before into the input, under its field, as it is typed into.
    void updateSuggestions(const QString &widgetId);
    // Puts a suggestion in, then offers the values that came with it in its docket.
    void chooseSuggestion(const QString &widgetId, const QString &value);

    FillDocketMode m_mode;
    QString m_displayName;
    FormModel2 m_model;
    std::optional<QString> m_draftName;
    // Pads outlive the cards that show them: a rebuild must not lose the strokes.
    std::map<QString, QPointer<SignaturePad>> m_pads;
    std::vector<QString> m_padOrder;
    std::vector<InputCardEditors> m_inputEditors;
    DocketFormulas m_formulas;
    ValueSuggestions m_suggestions;
    std::vector<QPointer<QLabel>> m_lockedLabels;
    SignaturePngs m_signaturePngs;
    bool m_inputsLocked = false;
    bool m_exitAllowed = false;
    std::shared_ptr<DocketSubmission> m_submission;
    std::optional<Snapshot> m_beforeSubmit;

    QScrollArea *m_scroll;
    QAction *m_previewAction;
    QAction *m_saveAction;
    DocketRecovery *m_recovery = nullptr;
};

} // namespace quillbox
