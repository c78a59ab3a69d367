#pragma once

#include "render/page_renderer.h"
#include "ui/shell/page.h"

class QAction;

namespace quillbox {

class PageView;

// The docket exactly as it will be submitted: values, currency symbols, images and the
// saved signatures.
class DocketPreviewPage : public Page
{
    Q_OBJECT

public:
    DocketPreviewPage(AppContext &context, QString displayName, const FormModel2 &model,
                      const SignaturePngs &signaturePngs, std::optional<QString> draftName,
                      QWidget *parent = nullptr);

    QString title() const override;
    std::optional<QString> helpTopicId() const override;
    QList<QAction *> appBarActions() const override;
    void retranslate() override;

private:
    RenderOptions renderOptions() const;
    // Asks where, in the documents folder by default, and writes the docket there as a PDF.
    void saveAsPdf();
    void print();

    QString m_displayName;
    FormModel2 m_model;
    SignaturePngs m_signaturePngs;
    std::optional<QString> m_draftName;
    PageView *m_view;
    QAction *m_saveAsPdfAction;
    QAction *m_printAction;
};

// A template as its dockets will print, with sample values in the inputs. It prints as a
// blank form, inputs empty, for filling in by hand.
class FormPreviewPage : public Page
{
    Q_OBJECT

public:
    FormPreviewPage(AppContext &context, const FormModel2 &model, QWidget *parent = nullptr);

    QString title() const override;
    std::optional<QString> helpTopicId() const override;
    QList<QAction *> appBarActions() const override;
    void retranslate() override;

private:
    RenderOptions renderOptions(bool blankInputs) const;
    void printBlankForm();

    FormModel2 m_model;
    PageView *m_view;
    QAction *m_printBlankFormAction;
};

} // namespace quillbox
