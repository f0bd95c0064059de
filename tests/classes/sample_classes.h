// Small classes that use every property kind, for the component and stream tests.
#pragma once

#include <vector>

#include "oxbow/classes/ox_collection.h"
#include "oxbow/classes/ox_color_text.h"
#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/classes/ox_event.h"

namespace oxbow::testing {

// Type of the Align property; saNone is both the field's initial value and the published default.
OX_ENUM(SampleAlign, saNone, saTop, saClient)
// Members of the set Options: bit i for member i.
OX_ENUM(SampleOption, soBold, soItalic, soUnderline)

// A sub-object with a colour and a defined property "Point" stored as text, like a position.
class SamplePen : public ToxPersistent {
  OX_CLASS(SamplePen, ToxPersistent)

  float Width() const { return width_; }
  void SetWidth(float w) { width_ = w; }
  ToxColor Color() const { return color_; }
  void SetColor(ToxColor c) { color_ = c; }
  float X() const { return x_; }
  float Y() const { return y_; }
  // The comma operator sets both coordinates in one statement.
  void SetPoint(float x, float y) { x_ = x, y_ = y; }
  void DefineProperties(ToxFiler& filer) override;
  void Assign(const ToxPersistent& source) override;

 private:
  // Starts at 1, the same value published as the Width default.
  float width_ = 1;
  // Opaque black in alpha-first order, matching the "Black" default text.
  ToxColor color_ = 0xFF000000;
  // While both are zero, Point is not written.
  float x_ = 0, y_ = 0;
};

// Collection entry with a numeric offset and a colour kept as plain text rather than a ToxColor.
class SampleItem : public ToxCollectionItem {
  OX_CLASS(SampleItem, ToxCollectionItem)

  double Offset() const { return offset_; }
  void SetOffset(double o) { offset_ = o; }
  std::string Color() const { return color_; }
  void SetColor(const std::string& c) { color_ = c; }
  void Assign(const ToxPersistent& source) override;

 private:
  double offset_ = 0;
  std::string color_;
};

// A component that keeps an ordered list of children, the way scene objects do.
class SampleNode : public ToxComponent {
  OX_CLASS(SampleNode, ToxComponent)

  explicit SampleNode(ToxComponent* owner);
  ~SampleNode() override;

  int Count() const { return count_; }
  void SetCount(int c) { count_ = c; }
  float Width() const { return width_; }
  void SetWidth(float w) { width_ = w; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  SampleAlign Align() const { return align_; }
  void SetAlign(SampleAlign a) { align_ = a; }
  // For example, 5 sets bits 0 and 2: soBold and soUnderline.
  unsigned Options() const { return options_; }
  void SetOptions(unsigned o) { options_ = o; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t) { text_ = t; }
  const WideString& Caption() const { return caption_; }
  void SetCaption(const WideString& c) { caption_ = c; }
  int64_t Big() const { return big_; }
  void SetBig(int64_t b) { big_ = b; }
  // Pen and Items return pointers to members, so these sub-objects live and die with the node.
  SamplePen* Pen() { return &pen_; }
  ToxCollection* Items() { return &items_; }
  SampleNode* Buddy() const { return buddy_; }
  void SetBuddy(SampleNode* b);
  const std::vector<uint8_t>& Data() const { return data_; }
  void SetData(std::vector<uint8_t> d) { data_ = std::move(d); }

  // Published event that a form handler such as SampleForm::ButtonClick can be bound to.
  ToxEvent<SampleNode*> OnClick;

  SampleNode* Parent() const { return parent_; }
  const std::vector<SampleNode*>& Children() const { return children_; }
  void AddChild(SampleNode* child);
  void RemoveChild(SampleNode* child);
  int LoadedCalls() const { return loaded_calls_; }

  void GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent* root) override;
  // Always reports a parent, even while parent_ is null.
  bool HasParent() const override { return true; }
  ToxComponent* GetParentComponent() const override { return parent_; }
  void SetParentComponent(ToxComponent* parent) override;
  void Notification(ToxComponent* component, ToxOperation operation) override;
  void Loaded() override;
  void DefineProperties(ToxFiler& filer) override;

 private:
  int count_ = 0;
  // 50 and true match the Width and Visible defaults in the class info.
  float width_ = 50;
  bool visible_ = true;
  SampleAlign align_ = saNone;
  unsigned options_ = 0;
  std::string text_;
  WideString caption_;
  int64_t big_ = 0;
  SamplePen pen_;
  ToxCollection items_;
  // Not owned; cleared by Notification when the buddy is freed.
  SampleNode* buddy_ = nullptr;
  std::vector<uint8_t> data_;
  // Not owned; set by AddChild and cleared by RemoveChild and by the parent's destructor.
  SampleNode* parent_ = nullptr;
  std::vector<SampleNode*> children_;  // owned
  int loaded_calls_ = 0;
};

// A root with published handlers, the way a form binds "OnClick = ButtonClick".
class SampleForm : public SampleNode {
  OX_CLASS(SampleForm, SampleNode)

  using SampleNode::SampleNode;
  void ButtonClick(SampleNode* sender) { clicked = sender; }
  void Unfit(int) {}
  std::any MethodAddress(std::string_view name) override;

  // Last sender passed to ButtonClick; null until a click.
  SampleNode* clicked = nullptr;
};

// Registers the sample classes with the class registry.
void RegisterSampleClasses();

}  // namespace oxbow::testing
