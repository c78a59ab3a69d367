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
    bool destructive = false; // the confirming button is drawn red
    // Enter answers Cancel: for questions whose yes throws work away.
    bool cancelIsDefault = false;
};

bool askQuestion(QWidget *parent, const Question &question);

// Fixed English questions before replacing a folder or a file that is already there.
// Each returns true when the caller may write. The page must still be shown to ask.
bool confirmOverwriteIfExists(QWidget *page, bool exists, const QString &message,
                              const QString &title);
bool confirmOverwriteDirectoryIfExists(QWidget *page, const QString &folderPath,
                                       const QString &kindLabel);
bool confirmOverwriteFileIfExists(QWidget *page, const QString &filePath);

} // namespace quillbox
