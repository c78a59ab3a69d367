#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillbox {

// One block of a help topic's body, as the help page draws it.
struct HelpBlock
{
    enum class Kind { paragraph, heading, divider, bulletList, indentedBulletList, numberedList };

    Kind kind = Kind::paragraph;
    QString text;      // paragraph and heading
    QStringList items; // the three kinds of list; numbered items are numbered from 1 in order

    bool operator==(const HelpBlock &) const = default;
};

// Reads the line-based markup of help topic bodies: "---" divides, "## " heads, "- " lists
// bullets ("  - " at the start of a list indents it), "N. " numbers, anything else joins into
// paragraphs; blank lines only end blocks.
QList<HelpBlock> buildTopicContent(const QString &body);

} // namespace quillbox
