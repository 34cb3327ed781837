/*
 * Keeps row nodes only for the part of a list that is in view, and reuses those that have scrolled
 * out. The screen answers for row count, sizes and nodes, and calls reloadData() when those
 * answers change. After that, each scroll event turns the content's position into a view span, and
 * updateRows() parks the rows that left it before it asks for new ones. mCellList maps each built
 * index to its node, and serves touches as well as scrolling.
 */
#include "framework/widgets/list_view.hpp"

#include "engine/ui/scroll_view.hpp"

namespace {
constexpr float pressedScale = 0.9f;
const Vec3 outOfSight{100000, 100000, 0};
}  // namespace

ScrollView& TabviewView::mScrollRect() const {
    return node().get<ScrollView>();
}

Node& TabviewView::content() const {
    return *mScrollRect().content;
}

void TabviewView::onCreate() {
    mScrollRect().changed.clear();
    mScrollRect().changed.add(*this, &TabviewView::scrolled);
    mTabViewWidth = node().size().x;
    mTabViewHeight = node().size().y;
    content().setPivot({0, isHorizontal() ? 0.5f : 1});
}

void TabviewView::reloadData() {
    mContentOffset = 0;
    mCellNum = fCellNumber.ask(mCellNum);
    if (mCellNum >= 1) {
        const float length = rowSpans().back().end;
        const Vec2 delta = content().sizeDelta();
        // A horizontal content is stretched across its parent, so its size is given as the excess:
        // 1000 of rows in a view 300 wide gives 700.
        content().setSizeDelta(isHorizontal() ? Vec2(length - mTabViewWidth, delta.y) : Vec2(delta.x, length));
    }
    for (Node* child : content().children()) child->destroyNow();
    // Parked rows are children of the content too and have just been destroyed, so both containers
    // must be emptied before updateRows() looks for rows to reuse.
    unUseItem.clear();
    mCellList.clear();
    updateRows();
}

Node* TabviewView::dequeueCell() {
    if (unUseItem.empty()) return nullptr;
    Node* oldest = unUseItem.front().get();
    unUseItem.pop_front();
    return oldest;
}

Node* TabviewView::getCellAtIdx(int index) const {
    return mCellList.contains(index) ? mCellList.at(index).get() : nullptr;
}

void TabviewView::setOffSet(float offset) {
    const Vec2 position = content().anchoredPosition();
    content().setAnchoredPosition(arrangement == Horizontal ? Vec2(offset, position.y) : Vec2(position.x, offset));
    updateRows();
}

void TabviewView::disAbleScroll() {
    mScrollRect().setEnabled(false);
}

void TabviewView::activeScroll() {
    mScrollRect().setEnabled(true);
}

bool TabviewView::isScrollEnable() const {
    return mScrollRect().enabled();
}

std::vector<TabviewView::Span> TabviewView::rowSpans() const {
    std::vector<Span> rows;
    for (float start = 0; std::ssize(rows) < mCellNum; start = rows.back().end) {
        // Each row begins where the last one ended: lengths 100 and 150 give 0-100 and 100-250.
        // This runs on every update and asks for the size of every row, so size handlers should be
        // quick.
        rows.push_back({start, start + along(fCellSize.ask({0, 0}, int(rows.size())))});
    }
    return rows;
}

void TabviewView::scrolled() {
    // Movement cancels the pending tap; onRelease() then finds no matching index.
    mPointDownIdx = -1;
    updateRows();
}

void TabviewView::updateRows() {
    if (mCellNum < 1) return;
    // Scrolling on moves a horizontal content to negative x but a vertical one to positive y, so x
    // = -250 and y = 250 both give a start of 250.
    const float start = along(content().anchoredPosition()) * (isHorizontal() ? -1.f : 1.f);
    // An empty list must go forward, because moveBackward() reads the first entry of mCellList.
    const bool isForward = start >= std::exchange(mContentOffset, start) || mCellList.empty();
    const Span view{start, start + along(node().size())};
    isForward ? moveForward(rowSpans(), view) : moveBackward(rowSpans(), view);
}

// Recycles before it builds, so that a row just left behind can be reused at the other end. With
// rows of 100 and a view of 250-550, rows 0 and 1 are parked and rows up to 5 are shown.
void TabviewView::moveForward(const std::vector<Span>& rows, Span view) {
    const int lastShown = mCellList.empty() ? 0 : mCellList.rbegin()->first;
    for (int i = 0; i < mCellNum; ++i) {
        if (isHorizontal() ? rows[i].end <= view.start : rows[i].end < view.start) recycleRow(i);
    }
    // Rows that a jump has passed over are never built.
    for (int i = lastShown; i < mCellNum && rows[i].start <= view.end; ++i) {
        if (rows[i].end >= view.start) showRow(i, rows[i]);
    }
}

void TabviewView::moveBackward(const std::vector<Span>& rows, Span view) {
    // Read before recycling can empty the map, and capped so that it stays a valid index if the
    // row count has dropped.
    const int firstShown = std::min(mCellList.begin()->first, mCellNum - 1);
    for (int i = mCellNum - 1; i >= 0; --i) {
        if (isHorizontal() ? rows[i].start > view.end : rows[i].start >= view.end) recycleRow(i);
    }
    for (int i = firstShown; i >= 0 && rows[i].end >= view.start; --i) {
        if (rows[i].start <= view.end) showRow(i, rows[i]);
    }
}

void TabviewView::showRow(int index, Span span) {
    if (mCellList.contains(index)) return;
    Node* row = fcellAtIndex.ask(nullptr, *this, index);
    // Without a node nothing is recorded, so a later update that reaches this index asks again.
    if (!row) return;
    if (row->parent() != &content()) row->setParent(content(), Node::Keep::Local);
    const float middle = (span.start + span.end) / 2;
    const float width = fCellSize.ask({0, 0}, index).x;
    // Rows are placed by their middle, and y grows upwards: a vertical row 400 wide that spans
    // 200-300 goes to (200, -250).
    row->setPosition(isHorizontal() ? Vec3(middle, -mTabViewHeight / 2, 0) : Vec3(width / 2, -middle, 0));
    mCellList[index] = row;
}

void TabviewView::recycleRow(int index) {
    if (Node* row = getCellAtIdx(index)) unUseItem.emplace_back(row->setPosition(outOfSight));
    mCellList.erase(index);
}

int TabviewView::rowAt(Vec2 canvasPoint) const {
    for (const auto& [index, row] : mCellList) {
        if (row && row->containsCanvasPoint(canvasPoint)) return index;
    }
    return -1;
}

void TabviewView::onPress(const Touch& touch) {
    mPointDownIdx = rowAt(touch.position);
    Node* row = getCellAtIdx(mPointDownIdx);
    if (!row) return;
    const Vec2 local = row->fromCanvas(touch.position);
    mTouchedRect = row;
    mScrcScale = row->scale();
    if (mShowClickEft) row->setScale(mScrcScale * pressedScale);
    fCellStartTouch(touch.position, local, *row, mPointDownIdx);
}

void TabviewView::onRelease(const Touch& touch) {
    activeScroll();
    if (const Ref<Node> pressed = std::exchange(mTouchedRect, {}); pressed && mShowClickEft)
        pressed->setScale(mScrcScale);
    // The tap counts for the row under the place of the press, not of the release, and only if no
    // drag or scroll has reset mPointDownIdx.
    const int index = rowAt(touch.pressPosition);
    const Ref<Node> row = getCellAtIdx(index);
    fCellEndTouch(touch.position, row ? row->fromCanvas(touch.pressPosition) : Vec2(0, 0), row.get());
    if (row && index == mPointDownIdx) fcellTouched(*row, index);
}

ScrollList::ScrollList() {
    // Question::ask() runs every handler, so a screen that supplies its own rows should first
    // remove the list's handler, or the default still takes or makes a row each time.
    fCellNumber.add(*this, [this] { return mCellItemNum; });
    fCellSize.add(*this, [this](int) { return mCellItemSize; });
    fcellAtIndex.add(*this, [this](TabviewView&, int) { return &reuseOrMakeRow(); });
}

Node& ScrollList::reuseOrMakeRow() {
    Node* waiting = dequeueCell();
    return waiting ? *waiting : instantiate(mCellItem, content());
}
