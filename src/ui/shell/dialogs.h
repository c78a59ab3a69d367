#pragma once

#include <QString>

class QWidget;

namespace quillbox {

// A question with two answers. Returns true only for the confirming button; Cancel,
// Escape and closing the dialog answer false.
struct Question
{
    QString title;
    QString message;
    QString cancelLabel;
    QString confirmLabel;
    // The confirming button is drawn red and Cancel is the default answer (Enter).
    bool destructive = false;
    // Enter answers Cancel, also for questions that are not drawn red.
    bool cancelIsDefault = false;
};

bool askQuestion(QWidget *parent, const Question &question);

// A menu entry's words without their trailing "…", as the title of what the entry opens.
QString titleOfMenuEntry(QString entry);

// The same with a third answer beside the two ("alternativeButton"), before the confirming one.
enum class Answer { cancel, alternative, confirm };
Answer askQuestion(QWidget *parent, const Question &question, const QString &alternativeLabel);

// Fixed English questions before replacing a folder or a file that is already there.
// Each returns true when the caller may write. The page must still be shown to ask.
bool confirmOverwriteIfExists(QWidget *page, bool exists, const QString &message,
                              const QString &title);
bool confirmOverwriteDirectoryIfExists(QWidget *page, const QString &folderPath,
                                       const QString &kindLabel);
bool confirmOverwriteFileIfExists(QWidget *page, const QString &filePath);

} // namespace quillbox
