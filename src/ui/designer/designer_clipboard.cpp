/*
 * Moves designer widgets through the system clipboard. Copy and cut encode the selected widgets,
 * in model order, together with the template's key and asset folder into a custom MIME type that
 * also goes out as text. Paste tries that type first, then a bitmap, then local picture files,
 * then plain text. Each path builds widgets and hands them to addAll, which adds them as one undo
 * macro and selects them. Pasted pictures are copied or written into this template's asset folder
 * where the checks below allow it.
 */
#include "designer_clipboard.h"

#include "core/layout/layout_geometry.h"
#include "core/layout/widget_transfer.h"
#include "core/storage/pasted_images.h"
#include "core/storage/regular_file.h"
#include "core/storage/template_images.h"
#include "core/storage/template_listing.h"
#include "edit/widget_commands.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/designer_prompts.h"
#include "ui/designer/new_widget.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include <chrono>

namespace quillbox {

namespace {

// Text pasted from elsewhere is cut to this many characters: a widget is no document.
constexpr qsizetype maximumPastedText = 10000;
// A pasted picture's box: its own size in form units, within these bounds.
constexpr double largestPastedSide = 320;

std::int64_t nowUs()
{
    // Wall-clock microseconds, passed to the image helpers as the current time.
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// What tells a paste into the same template: its name, or this very page while it has none.
QString templateKey(const DesignerEnv &env)
{
    const std::optional<QString> &name = env.document->model().name;
    if (name && !name->trimmed().isEmpty())
        return QStringLiteral("template:") + name->trimmed();
    // An unnamed document is keyed on its own address, so the key matches only pastes into that
    // same document object while it lives.
    return QStringLiteral("unsaved:") + QString::number(quintptr(env.document), 16);
}

bool sameFolder(const QString &a, const QString &b)
{
    // canonicalFilePath() is empty for a path that does not exist, so two missing folders never
    // count as the same folder.
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

// Adds the widgets as one step and selects them.
void addAll(DesignerEnv &env, DesignerSelection &selection,
            const std::vector<FormWidgetModel> &widgets)
{
    // The macro makes all the added widgets a single undo step; afterwards only ids found in the
    // document are selected.
    env.undoStack->beginMacro(env.texts().pasteWidgets());
    QStringList added;
    for (const FormWidgetModel &widget : widgets) {
        env.undoStack->push(new AddWidgetCommand(env.document, widget));
        if (env.document->widget(widget.id))
            added.append(widget.id);
    }
    env.undoStack->endMacro();
    DesignerSelection::Batch batch(selection);
    selection.set(added);
}

QSizeF pictureBox(QSize pixels)
{
    // A size with no pixels gets a fixed 120 × 80 box.
    if (pixels.isEmpty())
        return {120, 80};
    // The scale only ever shrinks: 640 × 480 gives scale 0.5 and a 320 × 240 box, while 100 × 50
    // keeps scale 1 and its own size.
    const double scale =
        std::min(1.0, largestPastedSide / std::max(pixels.width(), pixels.height()));
    return {pixels.width() * scale, pixels.height() * scale};
}

bool pasteWidgets(DesignerEnv &env, DesignerSelection &selection, const QByteArray &payload)
{
    Result<layout::WidgetTransfer> transfer = layout::decodeWidgetTransfer(payload);
    // Data that cannot be decoded shows the decoder's error and adds nothing.
    if (!transfer) {
        env.showSnack(env.texts().pasteFailed() + QStringLiteral(": ") + transfer.error());
        return false;
    }
    const bool same = transfer->templateKey == templateKey(env);
    const QString target = env.assetFolder();
    const QString templates = env.storage().formTemplatesDir;
    std::vector<FormWidgetModel> widgets = std::move(transfer->widgets);
    for (FormWidgetModel &widget : widgets) {
        if (!widget.image || widget.image->assetPath.trimmed().isEmpty())
            continue;
        // Only the base name counts: a path in the data never reaches outside a folder.
        const QString name = baseNameOfPath(widget.image->assetPath.trimmed());
        // If the duplicate copy fails, the path stays as it came in the data.
        if (same || sameFolder(transfer->assetFolder, target)) {
            // Like Duplicate: the copy gets a file of its own, or shares the original's.
            if (const std::optional<QString> copy = copyImageForDuplicate(
                    target, name, QDateTime::currentMSecsSinceEpoch(), env.claim))
                widget.image->assetPath = *copy;
            continue;
        }
        const QString source = QDir(transfer->assetFolder).filePath(name);
        // The clipboard comes from outside: images are only read from our templates.
        if (!isInsideFolder(source, templates))
            continue;
        // A failed copy is reported, but the widget is still pasted and keeps its original path.
        Result<QString> copied = copyImageIntoTemplate(source, target, nowUs(), env.claim);
        if (copied)
            widget.image->assetPath = *copied;
        else
            env.showSnack(env.texts().pasteFailed() + QStringLiteral(": ") + copied.error());
    }
    // The same-template flag goes to preparedForPaste along with the model the widgets join.
    addAll(env, selection,
           layout::preparedForPaste(std::move(widgets), env.document->model(), same));
    return true;
}

bool pastePicture(DesignerEnv &env, DesignerSelection &selection, const Result<QString> &name,
                  QSize pixels)
{
    // The name comes from writing or copying the picture; if that failed, its error is shown and
    // no widget is added.
    if (!name) {
        env.showSnack(env.texts().pasteFailed() + QStringLiteral(": ") + name.error());
        return false;
    }
    FormWidgetModel widget = newWidget(env, FormWidgetType::image, pictureBox(pixels));
    // A new image widget may lack image properties, so defaults are filled in before the path is
    // set.
    if (!widget.image)
        widget.image = FormImageProps{};
    widget.image->assetPath = *name;
    addAll(env, selection, {widget});
    return true;
}

} // namespace

QMimeData *selectionMimeData(const DesignerEnv &env, const DesignerSelection &selection)
{
    // The payload starts with this template's key and asset folder so a paste can tell whether it
    // lands in the same template.
    layout::WidgetTransfer transfer{templateKey(env), env.assetFolder(), {}};
    // In stacking order, so the pasted copies stack as the originals did.
    for (const FormWidgetModel &widget : env.document->model().widgets) {
        if (selection.contains(widget.id))
            transfer.widgets.push_back(widget);
    }
    // An empty selection returns null, and the callers then leave the clipboard alone.
    if (transfer.widgets.empty())
        return nullptr;
    const QByteArray payload = layout::encodeWidgetTransfer(transfer);
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(layout::widgetsMimeType), payload);
    // Sending the same payload as text lets plain-text targets receive it; a paste here still
    // finds the custom type first.
    data->setText(QString::fromUtf8(payload));
    return data;
}

void copySelection(const DesignerEnv &env, const DesignerSelection &selection)
{
    if (QMimeData *data = selectionMimeData(env, selection))
        QGuiApplication::clipboard()->setMimeData(data);
}

void cutSelection(DesignerEnv &env, DesignerSelection &selection)
{
    QMimeData *data = selectionMimeData(env, selection);
    if (!data)
        return;
    QGuiApplication::clipboard()->setMimeData(data);
    // The ids are copied first, so the loop does not depend on the selection while widgets are
    // removed.
    const QStringList ids = selection.ids();
    env.undoStack->beginMacro(env.texts().cutWidgets());
    for (const QString &id : ids) {
        // Ids whose widget is already gone are skipped.
        if (env.document->widget(id))
            env.undoStack->push(new RemoveWidgetCommand(env.document, id));
    }
    env.undoStack->endMacro();
    selection.clear();
}

bool pasteMimeData(DesignerEnv &env, DesignerSelection &selection, const QMimeData &data)
{
    const QString ours = QString::fromLatin1(layout::widgetsMimeType);
    // Order matters: our own format wins over any image, file or text forms that come with it.
    if (data.hasFormat(ours))
        return pasteWidgets(env, selection, data.data(ours));
    if (data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        QByteArray png;
        QBuffer buffer(&png);
        // The image is re-encoded as PNG in memory; a null image or a failed encode pastes
        // nothing.
        if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return false;
        return pastePicture(env, selection,
                            writeImageIntoTemplate(png, env.assetFolder(), nowUs(), env.claim),
                            image.size());
    }
    if (data.hasUrls()) {
        // A picture file copied in a file manager.
        for (const QUrl &url : data.urls()) {
            const QString path = url.toLocalFile();
            // Only a regular file is read: a FIFO would block the page until someone writes.
            QFile file;
            if (path.isEmpty() || !openRegularFile(file, path))
                continue;
            QImageReader reader(&file);
            if (!reader.canRead())
                continue;
            // The size is read before the file is closed; the picture is then copied afresh by its
            // path.
            const QSize size = reader.size();
            file.close();
            return pastePicture(env, selection,
                                copyImageIntoTemplate(path, env.assetFolder(), nowUs(), env.claim),
                                size);
        }
    }
    if (data.hasText()) {
        // The text is trimmed first, then cut to maximumPastedText characters.
        const QString text = data.text().trimmed().left(maximumPastedText);
        if (text.isEmpty())
            return false;
        FormWidgetModel widget = newWidget(env, FormWidgetType::text, {240, 80});
        widget.text->content = text;
        addAll(env, selection, {widget});
        return true;
    }
    return false;
}

bool pasteFromClipboard(DesignerEnv &env, DesignerSelection &selection)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // If the clipboard has no data, nothing is pasted.
    return data && pasteMimeData(env, selection, *data);
}

} // namespace quillbox
