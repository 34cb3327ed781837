#pragma once

#include <deque>
#include <map>

#include "engine/node.hpp"
#include "engine/touch.hpp"

class ScrollView;

/// An event whose handlers give a result; that of the last one counts.
template <class Result, class... Args>
class Question {
public:
    /// The handler is a method of the owner, or a lambda.
    template <class Owner, class Fn>
    void add(Owner& owner, Fn fn) {
        m_handlers.add(owner, [&owner, fn](Result& result, Args... args) {
            if constexpr (std::is_member_function_pointer_v<Fn>) {
                result = (owner.*fn)(args...);
            } else {
                result = fn(args...);
            }
        });
    }
    void remove(const Tracked& owner) { m_handlers.remove(owner); }

    /// Gives `fallback` when nobody answers.
    Result ask(Result fallback, Args... args) const {
        m_handlers(fallback, args...);
        return fallback;
    }

private:
    Event<Result&, Args...> m_handlers;
};

/// A scrolling list that keeps objects only for the rows in view. It shares its node with a ScrollView, whose content
/// is anchored to the top left corner (for a horizontal list: stretched across).
class TabviewView : public TouchHandler {
public:
    enum Arrangement { Horizontal, Vertical, Vertical_Circle, Horizontal_Circle };

    Arrangement arrangement = Vertical;
    bool mShowClickEft = true;  // a pressed row shrinks

    Question<int> fCellNumber;
    Question<Vec2, int> fCellSize;
    /// Builds or refills the row of an index; it should try dequeueCell() first.
    Question<Node*, TabviewView&, int> fcellAtIndex;
    Event<Node&, int> fcellTouched;
    // These are given the finger's place on the canvas, and then in the row.
    Event<Vec2, Vec2, Node&, int> fCellStartTouch;
    Event<Vec2> fCellDrag;
    Event<Vec2, Vec2, Node*> fCellEndTouch;

    /// Destroys every row and builds those in view again.
    void reloadData();
    /// A row that has left the view, or nothing.
    Node* dequeueCell();
    Node* getCellAtIdx(int index) const;
    void setOffSet(float offset);
    Node& content() const;

    void disAbleScroll();
    void activeScroll();
    bool isScrollEnable() const;

    void onCreate() override;
    void onStart() override { mCellNum = fCellNumber.ask(mCellNum); }
    void onPress(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    bool takesDrags() const override { return true; }
    void onDragBegin(const Touch&) override { mPointDownIdx = -1; }
    void onDrag(const Touch& touch) override { fCellDrag(touch.position); }

private:
    /// A stretch of the content along the scroll axis, measured from where the first row begins.
    struct Span {
        float start = 0, end = 0;
    };

    bool isHorizontal() const { return arrangement == Horizontal || arrangement == Horizontal_Circle; }
    float along(Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
    ScrollView& mScrollRect() const;
    std::vector<Span> rowSpans() const;
    void scrolled();
    void updateRows();
    void moveForward(const std::vector<Span>& rows, Span view);
    void moveBackward(const std::vector<Span>& rows, Span view);
    void showRow(int index, Span span);
    void recycleRow(int index);
    int rowAt(Vec2 canvasPoint) const;

    float mTabViewWidth = 0, mTabViewHeight = 0;  // as measured at creation
    int mCellNum = 0;
    std::map<int, Ref<Node>> mCellList;
    std::deque<Ref<Node>> unUseItem;
    float mContentOffset = 0;
    int mPointDownIdx = -1;
    Ref<Node> mTouchedRect;
    Vec3 mScrcScale{1, 1, 1};
};

/// A list whose rows all look alike. It is the owner of its three default handlers.
class ScrollList : public TabviewView {
public:
    Template mCellItem;
    Vec2 mCellItemSize{0, 0};
    int mCellItemNum = 0;
    Callback<Node&> mUpdateCell;

    /// The defaults are in place from the start, so a screen can replace them whenever it is created.
    ScrollList();

    /// A waiting row, or else a new one.
    Node& reuseOrMakeRow();
};
