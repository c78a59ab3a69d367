#include "core/layout/layout_geometry.h"
#include "core/layout/snap_index.h"
#include "core/layout/widget_transfer.h"
#include "core/storage/pasted_images.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace quillbox;
using namespace quillbox::layout;

namespace {

const QSizeF page(640, 1180);

std::string text(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

void expectBoxes(const std::vector<QRectF> &actual, const std::vector<QRectF> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i], expected[i])
            << "box " << i << ": " << text(actual[i]) << " vs " << text(expected[i]);
}

} // namespace

TEST(LayoutGeometryTest, AlignLinesUpToTheSelectionOrToThePageForOneBox)
{
    const std::vector<QRectF> three{{100, 50, 120, 80}, {300, 200, 60, 40}, {180, 400, 200, 100}};
    const struct
    {
        Alignment alignment;
        std::vector<QRectF> boxes;
        std::vector<QRectF> expected;
    } cases[] = {
        {Alignment::left, three, {{100, 50, 120, 80}, {100, 200, 60, 40}, {100, 400, 200, 100}}},
        {Alignment::right, three, {{260, 50, 120, 80}, {320, 200, 60, 40}, {180, 400, 200, 100}}},
        // Bounds 100..380: centre 240.
        {Alignment::horizontalCentre,
         three,
         {{180, 50, 120, 80}, {210, 200, 60, 40}, {140, 400, 200, 100}}},
        {Alignment::top, three, {{100, 50, 120, 80}, {300, 50, 60, 40}, {180, 50, 200, 100}}},
        {Alignment::bottom, three, {{100, 420, 120, 80}, {300, 460, 60, 40}, {180, 400, 200, 100}}},
        // Bounds 50..500: centre 275.
        {Alignment::verticalCentre,
         three,
         {{100, 235, 120, 80}, {300, 255, 60, 40}, {180, 225, 200, 100}}},
        // One box goes to the page.
        {Alignment::right, {{100, 50, 120, 80}}, {{520, 50, 120, 80}}},
        {Alignment::horizontalCentre, {{100, 50, 120, 80}}, {{260, 50, 120, 80}}},
        {Alignment::bottom, {{100, 50, 120, 80}}, {{100, 1100, 120, 80}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.alignment));
        expectBoxes(aligned(c.boxes, c.alignment, page), c.expected);
    }
}

TEST(LayoutGeometryTest, DistributeMakesEqualGapsAndKeepsTheOuterBoxes)
{
    const struct
    {
        Qt::Orientation orientation;
        std::vector<QRectF> boxes;
        std::vector<QRectF> expected;
    } cases[] = {
        // Given out of order: 0..100, 400..460, 130..200 -> gaps of (460 - 230) / 2 = 115.
        {Qt::Horizontal,
         {{0, 0, 100, 40}, {400, 10, 60, 40}, {130, 20, 70, 40}},
         {{0, 0, 100, 40}, {400, 10, 60, 40}, {215, 20, 70, 40}}},
        {Qt::Vertical,
         {{0, 0, 50, 100}, {0, 100, 50, 50}, {0, 500, 50, 100}, {0, 300, 50, 50}},
         {{0, 0, 50, 100}, {0, 200, 50, 50}, {0, 500, 50, 100}, {0, 350, 50, 50}}},
        // Two boxes: nothing to spread.
        {Qt::Horizontal, {{0, 0, 10, 10}, {90, 0, 10, 10}}, {{0, 0, 10, 10}, {90, 0, 10, 10}}},
    };
    for (const auto &c : cases)
        expectBoxes(distributed(c.boxes, c.orientation), c.expected);
}

TEST(LayoutGeometryTest, SizesAreKeptOnThePageWithTheMinimumForTypedValues)
{
    // Same width keeps the top-left corner unless the page ends first.
    expectBoxes(sameSize({{10, 10, 50, 50}, {600, 10, 30, 30}}, {200, 99}, Qt::Horizontal, page),
                {{10, 10, 200, 50}, {440, 10, 200, 30}});
    expectBoxes(sameSize({{10, 1100, 50, 50}}, {1, 300}, Qt::Vertical, page), {{10, 880, 50, 300}});

    const struct
    {
        QRectF typed;
        QRectF expected;
    } typed[] = {
        {{10, 20, 5000, 80}, {0, 20, 640, 80}},   // too wide: the page's width, at its left
        {{600, 20, 100, 80}, {540, 20, 100, 80}}, // past the right edge: moved back
        {{-30, -5, 10, 0}, {0, 0, 40, 40}},       // the 40-unit minimum, on the page
        {{100, 1150, 80, 2000}, {100, 0, 80, 1180}},
    };
    for (const auto &c : typed)
        EXPECT_EQ(typedGeometry(c.typed, page), c.expected) << text(typedGeometry(c.typed, page));
}

TEST(LayoutGeometryTest, PastedBoxesOffsetInTheSameTemplateAndStayOnAnotherPage)
{
    const std::vector<QRectF> group{{100, 100, 120, 80}, {300, 150, 60, 40}};
    expectBoxes(pastedBoxes(group, true, page), {{120, 120, 120, 80}, {320, 170, 60, 40}});
    expectBoxes(pastedBoxes(group, false, page), group);
    // A landscape group on a narrow page: moved as a whole until it fits.
    const std::vector<QRectF> wide{{900, 100, 120, 80}, {1000, 500, 100, 40}};
    expectBoxes(pastedBoxes(wide, false, page), {{440, 100, 120, 80}, {540, 500, 100, 40}});
    // Wider than the page together: each box on its own; a box wider than the page shrinks.
    expectBoxes(pastedBoxes({{0, 0, 100, 40}, {1000, 0, 900, 40}}, false, page),
                {{0, 0, 100, 40}, {0, 0, 640, 40}});
    // At the bottom-right corner a same-template paste cannot go further.
    expectBoxes(pastedBoxes({{520, 1100, 120, 80}}, true, page), {{520, 1100, 120, 80}});
}

TEST(SnapIndexTest, ChoosesTheNearestLineWithinTheTolerance)
{
    // Another box at 200..320 x 100..180 on the 640 x 1180 page.
    const SnapIndex index({{200, 100, 120, 80}}, page);
    const struct
    {
        const char *what;
        QRectF moving;
        double tolerance;
        QPointF offset;
        bool snappedX;
        bool snappedY;
    } cases[] = {
        {"left edge to the other's left", {203, 400, 100, 50}, 6, {-3, 0}, true, false},
        {"beyond the tolerance", {207, 400, 80, 50}, 6, {0, 0}, false, false},
        {"a larger tolerance (zoomed out)", {207, 400, 80, 50}, 12, {-7, 0}, true, false},
        {"right edge to the other's left", {96, 400, 100, 50}, 6, {4, 0}, true, false},
        {"centre to the page's centre line", {268, 560, 100, 50}, 6, {2, 5}, true, true},
        {"the nearer of two lines wins", {318, 103, 100, 50}, 6, {2, -3}, true, true},
        {"page edges", {2, 1128, 100, 50}, 6, {-2, 2}, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const SnapResult result = index.snap(c.moving, SnapLines::all(), c.tolerance);
        EXPECT_NEAR(result.offset.x(), c.offset.x(), 1e-9);
        EXPECT_NEAR(result.offset.y(), c.offset.y(), 1e-9);
        EXPECT_EQ(result.snappedX, c.snappedX);
        EXPECT_EQ(result.snappedY, c.snappedY);
    }
}

TEST(SnapIndexTest, GuidesSpanTheAlignedBoxesAndResizeSnapsOnlyDraggedEdges)
{
    const SnapIndex index({{200, 100, 120, 80}, {200, 600, 60, 50}}, page);
    const SnapResult moved = index.snap({203, 300, 100, 50}, SnapLines::all(), 6);
    // One vertical guide at x = 200 from the top box's top to the lowest box's bottom.
    ASSERT_EQ(moved.guides.size(), 1u);
    EXPECT_EQ(moved.guides[0], (Guide{Qt::Vertical, 200, 100, 650}));

    // Dragging the right edge: 318 snaps to 320, the left edge does not move.
    SnapLines right;
    right.right = true;
    const SnapResult resized = index.snap({100, 300, 218, 50}, right, 6);
    EXPECT_EQ(resized.offset, QPointF(2, 0));
    ASSERT_EQ(resized.guides.size(), 1u);
    EXPECT_EQ(resized.guides[0].at, 320);
    // ...and a left edge near a line is ignored while only the right edge is dragged.
    EXPECT_EQ(index.snap({203, 300, 50, 50}, right, 6).offset, QPointF(0, 0));
    EXPECT_TRUE(index.snap({203, 300, 50, 50}, right, 6).guides.empty());
}

TEST(SnapIndexTest, EqualGapsSnapAndAreMarked)
{
    // A row: 0..100 and 300..400, both 100..180 high; a 100-wide box between them.
    const SnapIndex row({{0, 100, 100, 80}, {300, 100, 100, 80}}, page);
    const SnapResult midway = row.snap({147, 110, 100, 40}, SnapLines::all(), 6);
    EXPECT_EQ(midway.offset.x(), 3) << "the same gap of 50 on both sides";
    ASSERT_EQ(midway.gaps.size(), 2u);
    EXPECT_EQ(midway.gaps[0], (GapMarker{Qt::Horizontal, 100, 150, 130}));
    EXPECT_EQ(midway.gaps[1], (GapMarker{Qt::Horizontal, 250, 300, 130}));

    // The gap of a neighbouring pair repeated after it: 0..100, gap 40, 140..240, then 280.
    const SnapIndex pair({{0, 100, 100, 80}, {140, 100, 100, 80}}, page);
    const SnapResult repeated = pair.snap({284, 100, 60, 80}, SnapLines::all(), 6);
    EXPECT_EQ(repeated.offset.x(), -4);
    EXPECT_EQ(repeated.gaps.size(), 2u);

    // Nothing in line: no gap markers.
    EXPECT_TRUE(row.snap({147, 600, 100, 40}, SnapLines::all(), 6).gaps.empty());
}

TEST(SnapIndexTest, AStepDoesNotCompareEveryPair)
{
    // 300 boxes on a grid: one step only touches the lines near the moving box.
    std::vector<QRectF> grid;
    for (int i = 0; i < 300; ++i)
        grid.push_back(QRectF(10 + (i % 15) * 41.3, 10 + (i / 15) * 57.1, 30, 40));
    const SnapIndex index(grid, QSizeF(1180, 1180));
    EXPECT_EQ(index.size(), 300u);
    const SnapResult result = index.snap({11.5, 12, 30, 40}, SnapLines::all(), 3);
    EXPECT_EQ(result.offset, QPointF(-1.5, -2));
    // A step that compared every pair would look at 300 × 299 boxes; one pass per neighbour
    // search stays a small multiple of 300.
    EXPECT_GT(index.lastSnapLookups(), 0u);
    EXPECT_LT(index.lastSnapLookups(), 300u * 16);
}

TEST(WidgetTransferTest, RoundTripsAndRefusesWhatIsNotOurs)
{
    FormWidgetModel text = FormWidgetModel::textWidget("w_1", 100, 100);
    FormWidgetModel input = FormWidgetModel::textWidget("w_2", 300, 100);
    input.type = FormWidgetType::input;
    input.input = FormInputProps{};
    input.input->order = 0;
    const WidgetTransfer transfer{"Shop", "/docs/templates/Shop", {text, input}};
    const Result<WidgetTransfer> back = decodeWidgetTransfer(encodeWidgetTransfer(transfer));
    ASSERT_TRUE(back.ok()) << back.error().toStdString();
    EXPECT_EQ(back->templateKey, "Shop");
    EXPECT_EQ(back->assetFolder, "/docs/templates/Shop");
    EXPECT_EQ(back->widgets, transfer.widgets);

    const QByteArray refused[] = {
        "plain words",
        R"({"widgets": []})",
        R"({"quillboxWidgets": 1, "widgets": {}})",
        R"({"quillboxWidgets": 1, "widgets": [{"id": 5}]})",
        QByteArray(maximumTransferBytes + 1, ' '),
    };
    for (const QByteArray &payload : refused)
        EXPECT_FALSE(decodeWidgetTransfer(payload).ok()) << payload.left(60).toStdString();
}

TEST(WidgetTransferTest, PasteGivesNewIdsAndFieldOrders)
{
    FormModel2 target = FormModel2::defaultForm(QStringLiteral("Other"));
    FormWidgetModel existing = FormWidgetModel::textWidget("w_keep", 50, 50);
    existing.type = FormWidgetType::signature;
    existing.signature = FormSignatureProps{};
    existing.signature->order = 4;
    target.widgets.push_back(existing);

    FormWidgetModel input = FormWidgetModel::textWidget("w_keep", 900, 100);
    input.type = FormWidgetType::input;
    input.input = FormInputProps{};
    input.input->order = 0;
    FormWidgetModel wide = FormWidgetModel::textWidget("w_wide", 100, 300);
    wide.style->width = 2000;

    const std::vector<FormWidgetModel> pasted = preparedForPaste({input, wide}, target, false);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_NE(pasted[0].id, "w_keep");
    EXPECT_NE(pasted[0].id, pasted[1].id);
    EXPECT_EQ(pasted[0].input->order, 5);
    // Together wider than the page: each kept on it; the wide one shrinks to the page.
    EXPECT_EQ(pasted[0].centerX, 640 - 60);
    EXPECT_EQ(pasted[1].style->width, 640);
    EXPECT_EQ(pasted[1].centerX, 320);

    const std::vector<FormWidgetModel> same = preparedForPaste({existing}, target, true);
    EXPECT_EQ(same[0].centerX, 70);
    EXPECT_EQ(same[0].signature->order, 5);
}

TEST(PastedImagesTest, CopiesUnderANewNameAndOnlyTrustsTheTemplatesFolder)
{
    QTemporaryDir root;
    const QString templates = root.filePath("templates");
    QDir().mkpath(templates + "/Shop");
    QFile source(templates + "/Shop/logo.JPG");
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("jpeg bytes");
    source.close();

    const QString target = templates + "/Other";
    const Result<QString> copied = copyImageIntoTemplate(source.fileName(), target, 1700);
    ASSERT_TRUE(copied.ok()) << copied.error().toStdString();
    EXPECT_EQ(*copied, "img_1700.jpg");
    QFile result(target + "/img_1700.jpg");
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), "jpeg bytes");
    // The name is taken now: the next copy of the same microsecond moves on.
    EXPECT_EQ(*copyImageIntoTemplate(source.fileName(), target, 1700), "img_1701.jpg");
    EXPECT_FALSE(copyImageIntoTemplate(templates + "/Shop/gone.png", target, 1).ok());
    EXPECT_EQ(*writeImageIntoTemplate("png", target, 5), "img_5.png");

    const struct
    {
        QString name;
        QString expected;
    } names[] = {{"a.png", "img_9.png"},
                 {"noext", "img_9.png"},
                 {"x.ph p", "img_9.png"},
                 {"y.webp", "img_9.webp"},
                 {"..", "img_9.png"}};
    for (const auto &c : names)
        EXPECT_EQ(pastedImageFileName(c.name, 9), c.expected);

    EXPECT_TRUE(isInsideFolder(source.fileName(), templates));
    EXPECT_FALSE(isInsideFolder(templates + "/../templates2", templates));
    EXPECT_FALSE(isInsideFolder(root.path(), templates));
    EXPECT_FALSE(isInsideFolder(templates + "/Shop/../../", templates));
}
