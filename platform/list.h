// Lists of records over shared references, walked in order.
//
// A walk fetches the next element before the current one's turn, so the
// current element may be removed during its turn. An element appended during a
// turn is visited later in the same walk, unless the current element was the
// last one; an element added at the front during a walk is not visited.
// A removed record stays valid while anything still holds it.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class List {
  struct Node {
    std::shared_ptr<T> value;
    std::shared_ptr<Node> next;  // removed nodes keep theirs, so a walk can step on
    Node* prev = nullptr;
    bool removed = false;
  };

 public:
  using Ref = std::shared_ptr<T>;

  List() : head_(std::make_shared<Node>()) {
    head_->next = head_;
    head_->prev = head_.get();
  }
  ~List() { Clear(); head_->next.reset(); }
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  void AddLast(Ref v) { InsertAfter(head_->prev, std::move(v)); }
  void AddFirst(Ref v) { InsertAfter(head_.get(), std::move(v)); }

  // Removes the first element that is this very record. False when absent.
  bool Remove(const Ref& v) { return Remove(v.get()); }
  bool Remove(const T* v) {
    for (Node* n = head_->next.get(); n != head_.get(); n = n->next.get())
      if (n->value.get() == v) {
        Unlink(n);
        return true;
      }
    return false;
  }

  void Clear() {
    while (head_->next != head_) Unlink(head_->next.get());
  }

  int Count() const {
    int c = 0;
    for (Node* n = head_->next.get(); n != head_.get(); n = n->next.get()) ++c;
    return c;
  }
  bool Empty() const { return head_->next == head_; }
  Ref First() const { return head_->next == head_ ? nullptr : head_->next->value; }
  Ref Last() const { return head_->prev == head_.get() ? nullptr : head_->prev->value; }

  // Stable merge order: the left element stays first unless cmp(left, right) > 0.
  void Sort(const std::function<int(const T&, const T&)>& cmp) {
    std::vector<Ref> items = ToVector();
    std::stable_sort(items.begin(), items.end(),
                     [&](const Ref& a, const Ref& b) { return cmp(*b, *a) > 0; });
    Clear();
    for (auto& v : items) AddLast(v);
  }

  std::vector<Ref> ToVector() const {
    std::vector<Ref> out;
    for (Node* n = head_->next.get(); n != head_.get(); n = n->next.get()) out.push_back(n->value);
    return out;
  }

  class iterator {
   public:
    iterator(std::shared_ptr<Node> cur, const Node* head) : cur_(std::move(cur)), head_(head) { Settle(); }
    const Ref& operator*() const { return cur_->value; }
    iterator& operator++() {
      cur_ = next_;
      Settle();
      return *this;
    }
    bool operator!=(const iterator& o) const { return cur_ != o.cur_; }
    bool operator==(const iterator& o) const { return cur_ == o.cur_; }

   private:
    // Skips elements removed before their turn, then fetches the next one.
    void Settle() {
      while (cur_ && cur_.get() != head_ && cur_->removed) cur_ = cur_->next;
      if (!cur_ || cur_.get() == head_) {
        cur_.reset();
        next_.reset();
        return;
      }
      next_ = cur_->next;
    }
    std::shared_ptr<Node> cur_, next_;
    const Node* head_;
  };

  iterator begin() const { return iterator(head_->next, head_.get()); }
  iterator end() const { return iterator(nullptr, head_.get()); }

 private:
  void InsertAfter(Node* at, Ref v) {
    auto n = std::make_shared<Node>();
    n->value = std::move(v);
    n->next = at->next;
    n->prev = at;
    at->next->prev = n.get();
    at->next = n;
  }
  void Unlink(Node* n) {
    std::shared_ptr<Node> keep = n->prev->next;  // the owning reference to n
    n->removed = true;
    n->next->prev = n->prev;
    n->prev->next = n->next;
    // n->next stays so that a walk standing on n can step on.
  }

  std::shared_ptr<Node> head_;
};

// The names the game's code calls.
template <class T> std::shared_ptr<List<T>> CreateList() { return std::make_shared<List<T>>(); }
template <class T> void ListAddLast(List<T>& l, std::shared_ptr<T> v) { l.AddLast(std::move(v)); }
template <class T> void ListAddFirst(List<T>& l, std::shared_ptr<T> v) { l.AddFirst(std::move(v)); }
template <class T> void ListRemove(List<T>& l, const std::shared_ptr<T>& v) { l.Remove(v); }
template <class T> void ClearList(List<T>& l) { l.Clear(); }
template <class T> int CountList(const List<T>& l) { return l.Count(); }
// Sorts by the records' own Compare(a, b): below 0 when a comes first.
template <class T> void SortList(List<T>& l) {
  l.Sort([](const T& a, const T& b) { return a.Compare(&b); });
}

}  // namespace platform
