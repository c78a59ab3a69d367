// Help topic bodies are translated text, edited by many hands. Any text parses, and every block
// is well formed: a divider carries nothing, headings and paragraphs carry trimmed non-empty
// text, lists carry items only; no line makes more than one block.

#include "core/help/help_markup.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void failWith(const char *what, qsizetype block)
{
    std::fprintf(stderr, "block %lld: %s\n", static_cast<long long>(block), what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using Kind = quillbox::HelpBlock::Kind;
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<quillbox::HelpBlock> blocks = quillbox::buildTopicContent(body);
    if (blocks.size() > body.count(u'\n') + 1)
        failWith("more blocks than lines", blocks.size());
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const quillbox::HelpBlock &block = blocks[i];
        switch (block.kind) {
        case Kind::divider:
            if (!block.text.isEmpty() || !block.items.isEmpty())
                failWith("a divider with content", i);
            break;
        case Kind::heading:
        case Kind::paragraph:
            if (block.text.isEmpty() || block.text != block.text.trimmed() ||
                !block.items.isEmpty())
                failWith("text that is empty, untrimmed or has items", i);
            break;
        case Kind::bulletList:
        case Kind::indentedBulletList:
        case Kind::numberedList:
            if (block.items.isEmpty() || !block.text.isEmpty())
                failWith("a list without items or with text", i);
            break;
        }
    }
    return 0;
}
