/*
 * Defines the run-time class descriptions and behaviour of the sample classes used by the
 * component and stream tests. Each StaticClass builds its ToxClassInfo once in a function-local
 * static, with one builder call per published property and any Default right after the property it
 * belongs to. SampleNode keeps a parent pointer and an owned list of children, and tracks a buddy
 * through free notifications. It also stores a binary property, while SamplePen stores its point
 * as text. RegisterSampleClasses puts SampleNode, SampleForm and SamplePen into the class
 * registry.
 */
#include "sample_classes.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow::testing {

const ToxClassInfo& SamplePen::StaticClass() {
  static const auto info = ToxClassBuilder<SamplePen>()
                               .Creatable()
                               .Float("Width", &SamplePen::Width, &SamplePen::SetWidth)
                               .Default(1.0)
                               .Color("Color", &SamplePen::Color, &SamplePen::SetColor)
                               .Default(std::string("Black"))  // compared as the colour
                               .Build();
  return *info;
}

void SamplePen::DefineProperties(ToxFiler& filer) {
  // Point is written only when it is off the origin. It goes out as text such as "(1.5,-2)" and is
  // parsed back with the same layout.
  filer.DefineProperty(
      "Point",
      [this](ToxBinaryReader& r) {
        std::string text = r.ReadString();
        float x = 0, y = 0;
        // Text that does not yield both numbers leaves the point as it was.
        if (std::sscanf(text.c_str(), "(%f,%f)", &x, &y) == 2) SetPoint(x, y);
      },
      [this](ToxBinaryWriter& w) {
        char text[64];
        // %g drops trailing zeros, so the point (1, 0) is written as "(1,0)".
        std::snprintf(text, sizeof text, "(%g,%g)", x_, y_);
        w.WriteString(text);
      },
      x_ != 0 || y_ != 0);
}

void SamplePen::Assign(const ToxPersistent& source) {
  // dynamic_cast also accepts classes derived from SamplePen; any other source goes to the base
  // Assign.
  auto other = dynamic_cast<const SamplePen*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  width_ = other->width_;
  color_ = other->color_;
  x_ = other->x_;
  y_ = other->y_;
}

// No Creatable call: items are made by the collection's factory in the SampleNode constructor, not
// by class name.
const ToxClassInfo& SampleItem::StaticClass() {
  static const auto info = ToxClassBuilder<SampleItem>()
                               .Float("Offset", &SampleItem::Offset, &SampleItem::SetOffset)
                               .String("Color", &SampleItem::Color, &SampleItem::SetColor)
                               .Build();
  return *info;
}

void SampleItem::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const SampleItem*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  offset_ = other->offset_;
  color_ = other->color_;
}

const ToxClassInfo& SampleNode::StaticClass() {
  // Each Default matches the field's initial value in the header, for example Width 50.0 and
  // width_ = 50.
  static const auto info =
      ToxClassBuilder<SampleNode>()
          .Creatable()
          .Integer("Count", &SampleNode::Count, &SampleNode::SetCount)
          .Float("Width", &SampleNode::Width, &SampleNode::SetWidth)
          .Default(50.0)
          .Boolean("Visible", &SampleNode::Visible, &SampleNode::SetVisible)
          .Default(true)
          .Enum("Align", &SampleNode::Align, &SampleNode::SetAlign)
          .Default(saNone)
          .Set<SampleOption>("Options", &SampleNode::Options, &SampleNode::SetOptions)
          .Default(ToxSetMembers{})
          .String("Text", &SampleNode::Text, &SampleNode::SetText)
          .Default(std::string())
          .Wide("Caption", &SampleNode::Caption, &SampleNode::SetCaption)
          .Default(WideString())
          .Integer("Big", &SampleNode::Big, &SampleNode::SetBig)
          .Default(int64_t{0})
          .Object("Pen", &SampleNode::Pen)
          .Collection("Items", &SampleNode::Items)
          .Component("Buddy", &SampleNode::Buddy, &SampleNode::SetBuddy)
          .Event("OnClick", &SampleNode::OnClick)
          .Build();
  return *info;
}

SampleNode::SampleNode(ToxComponent* owner)
    : ToxComponent(owner), items_([] { return std::make_unique<SampleItem>(); }) {}

SampleNode::~SampleNode() {
  Destroying();
  if (parent_) parent_->RemoveChild(this);
  // Each child is taken off the list and loses its parent before it is deleted. Its own destructor
  // then finds parent_ null and does not call RemoveChild on this list while it is being emptied.
  while (!children_.empty()) {
    SampleNode* child = children_.front();
    children_.erase(children_.begin());
    child->parent_ = nullptr;
    delete child;
  }
}

void SampleNode::SetBuddy(SampleNode* b) {
  // Setting the same buddy again returns early. Otherwise the old buddy's free notification is
  // removed before the new one is registered, so Notification clears buddy_ when the current buddy
  // is freed.
  if (buddy_ == b) return;
  if (buddy_) RemoveFreeNotification(buddy_);
  buddy_ = b;
  if (buddy_) FreeNotification(buddy_);
}

void SampleNode::AddChild(SampleNode* child) {
  // A child that already has a parent, even this one, is removed first, so it sits in only one
  // list. Re-adding it to the same parent moves it to the end.
  if (child->parent_) child->parent_->RemoveChild(child);
  children_.push_back(child);
  child->parent_ = this;
}

void SampleNode::RemoveChild(SampleNode* child) {
  // std::erase removes every occurrence and does nothing if the child is absent; parent_ is
  // cleared either way.
  std::erase(children_, child);
  child->parent_ = nullptr;
}

// Reports children in list order; the root argument is ignored.
void SampleNode::GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent*) {
  for (SampleNode* c : children_) proc(c);
}

void SampleNode::SetParentComponent(ToxComponent* parent) {
  // Only a SampleNode parent is accepted; any other component leaves the node's parent unchanged.
  if (auto node = dynamic_cast<SampleNode*>(parent)) node->AddChild(this);
}

void SampleNode::Notification(ToxComponent* component, ToxOperation operation) {
  ToxComponent::Notification(component, operation);
  // The base handling runs first; then a removed buddy is forgotten so buddy_ never points at a
  // freed node.
  if (operation == ToxOperation::Remove && component == buddy_) buddy_ = nullptr;
}

void SampleNode::Loaded() {
  ToxComponent::Loaded();
  // Counts completed loads so tests can check how often Loaded ran.
  ++loaded_calls_;
}

void SampleNode::DefineProperties(ToxFiler& filer) {
  filer.DefineBinaryProperty(
      "Data",
      [this](ToxStream& s) {
        // Reads every byte left in the stream it is handed into data_. The property is written
        // only when data_ is not empty.
        data_.resize(static_cast<size_t>(s.Remaining()));
        s.ReadBuffer(data_.data(), data_.size());
      },
      [this](ToxStream& s) { s.WriteBuffer(data_.data(), data_.size()); }, !data_.empty());
}

const ToxClassInfo& SampleForm::StaticClass() {
  static const auto info = ToxClassBuilder<SampleForm>().Creatable().Build();
  return *info;
}

std::any SampleForm::MethodAddress(std::string_view name) {
  // Built once. Unfit takes an int, unlike the SampleNode* an OnClick handler receives.
  static const auto methods = ToxMethodTable<SampleForm>()
                                  .Add("ButtonClick", &SampleForm::ButtonClick)
                                  .Add("Unfit", &SampleForm::Unfit);
  return methods.Find(*this, name);
}

void RegisterSampleClasses() {
  // SampleItem is not registered; it is reached only through SampleNode's collection factory.
  RegisterClass(SampleNode::StaticClass());
  RegisterClass(SampleForm::StaticClass());
  RegisterClass(SamplePen::StaticClass());
}

}  // namespace oxbow::testing
