// Image list boxes: items for picture files, thumbnails decoded on worker threads and handed
// to the user-interface thread, items removed while their picture loads, and the drop target.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "control_input_scene.h"
#include "oxbow/controls/ox_drop_target.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_image_thread.h"
#include "oxbow/objects/ox_image.h"

namespace oxbow::testing {
namespace {

class ImageListTest : public ControlInputScene {
 protected:
  // A JPEG of one colour, told apart by its red channel.
  WideString WritePicture(int index, const char* extension = ".jpg") {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(RedOf(index), 40, 200));
    const QString file = folder_.filePath(QString("picture%1%2").arg(index).arg(extension));
    EXPECT_TRUE(picture.save(file, "JPEG"));
    return file.toStdU16String();
  }
  static int RedOf(int index) { return 20 + index * 4; }

  // Runs the event loop until every thumbnail was handed over, for at most 30 s.
  static bool WaitForThumbnails() {
    const QDeadlineTimer deadline(30000);
    while (ToxImageThread::Pending() > 0 && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return ToxImageThread::Pending() == 0;
  }

  // The red channel of the middle pixel; -1 for the 1 × 1 bitmap an image starts with.
  static int MiddleRed(const ToxImage& image) {
    const ToxBitmap& bitmap = image.Bitmap();
    if (bitmap.Width() <= 1 && bitmap.Height() <= 1) return -1;
    const uint32_t pixel = bitmap.Scanline(bitmap.Height() / 2)[bitmap.Width() / 2];
    return static_cast<int>(pixel & 0xFF);
  }

  QTemporaryDir folder_;
};

TEST_F(ImageListTest, AnItemRemovedWhileLoadingIsSkippedAndTheRestGetTheirThumbnails) {
  ASSERT_TRUE(folder_.isValid());
  auto& list = Add<ToxImageListBox>({0, 0, 400, 300});
  list.SetColumns(10);
  list.SetItemHeight(40);
  constexpr int kFiles = 50;
  for (int i = 0; i < kFiles; ++i) list.AddFile(WritePicture(i));
  ASSERT_EQ(list.Count(), kFiles);

  scene_.DrawAll();  // the first paint requests every picture
  ASSERT_GT(ToxImageThread::Pending(), 0);
  // The hand-off waits for the event loop, so this item's picture is still on its way.
  constexpr int kRemoved = 25;
  delete list.ItemByIndex(kRemoved);
  ASSERT_EQ(list.Count(), kFiles - 1);

  ASSERT_TRUE(WaitForThumbnails());
  for (int i = 0; i < kFiles - 1; ++i) {
    const int file = i < kRemoved ? i : i + 1;
    const ToxImage* image = list.ItemImage(i);
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(MiddleRed(*image), RedOf(file), 10) << "item " << i;
    // Fitted into the image, not the whole picture.
    EXPECT_LE(image->Bitmap().Width(), 32) << "item " << i;
  }
}

// With the workers held, every request waits in the queue; those whose item goes meanwhile are
// never decoded once a single worker starts on the queue.
TEST_F(ImageListTest, QueuedRequestsOfRemovedItemsAreNeverDecoded) {
  ASSERT_TRUE(folder_.isValid());
  struct DefaultWorkers {
    ~DefaultWorkers() { ToxImageThread::SetWorkerCount(ToxImageThread::DefaultWorkerCount()); }
  } restore;
  auto& list = Add<ToxImageListBox>({0, 0, 400, 300});
  list.SetColumns(10);
  list.SetItemHeight(40);
  constexpr int kFiles = 40;
  for (int i = 0; i < kFiles; ++i) list.AddFile(WritePicture(i));
  ASSERT_TRUE(WaitForThumbnails());  // nobody else's requests

  ToxImageThread::SetWorkerCount(0);
  scene_.DrawAll();
  ASSERT_EQ(ToxImageThread::Pending(), kFiles);
  const int decoded = ToxImageThread::Decoded();
  for (int i = kFiles - 1; i > 0; --i) delete list.ItemByIndex(i);
  ToxImageThread::SetWorkerCount(1);
  ASSERT_TRUE(WaitForThumbnails());
  EXPECT_EQ(ToxImageThread::Decoded() - decoded, 1);
  EXPECT_NEAR(MiddleRed(*list.ItemImage(0)), RedOf(0), 10);
}

TEST_F(ImageListTest, WithoutThumbnailsTheWholePictureArrives) {
  auto& list = Add<ToxImageListBox>({0, 0, 200, 200});
  list.SetUseThumbnails(false);
  list.SetItemHeight(40);
  list.AddFile(WritePicture(3));
  scene_.DrawAll();
  ASSERT_TRUE(WaitForThumbnails());
  EXPECT_EQ(list.ItemImage(0)->Bitmap().Width(), 64);
  EXPECT_NEAR(MiddleRed(*list.ItemImage(0)), RedOf(3), 10);
}

TEST_F(ImageListTest, ClearingThePendingListRequestsNothingAndDropsLateResults) {
  auto& list = Add<ToxImageListBox>({0, 0, 200, 200});
  list.SetItemHeight(40);
  for (int i = 0; i < 3; ++i) list.AddFile(WritePicture(i));
  scene_.DrawAll();
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  ASSERT_TRUE(WaitForThumbnails());

  list.AddFile(WritePicture(7));
  list.Clear();  // before any paint: nothing is ever requested
  scene_.DrawAll();
  EXPECT_EQ(ToxImageThread::Pending(), 0);
}

TEST_F(ImageListTest, OnlyPaintedItemsRequestTheirPictures) {
  auto& list = Add<ToxImageListBox>({0, 0, 100, 100});
  list.SetItemHeight(40);
  for (int i = 0; i < 10; ++i) list.AddFile(WritePicture(i));
  scene_.DrawAll();
  ASSERT_TRUE(WaitForThumbnails());
  auto pending = [&](int index) {
    return static_cast<ToxImageListBoxItem*>(list.ItemByIndex(index))->ThumbnailPending();
  };
  EXPECT_FALSE(pending(0));
  EXPECT_TRUE(pending(9));
  EXPECT_EQ(MiddleRed(*list.ItemImage(9)), -1);
}

TEST_F(ImageListTest, AddingFilesSelectsTheFirstOnceAndSkipsOtherFiles) {
  auto& list = Add<ToxImageListBox>({0, 0, 200, 200});
  int changes = 0;
  list.OnChange = [&](ToxObject*) { ++changes; };
  list.AddFile(WritePicture(0));
  list.AddFile(u"notes.txt");
  list.AddFile(u"no-extension");
  list.AddFile(u"picture.j");  // a prefix of an extension is not one
  list.AddFile(WritePicture(1));
  list.AddFile(WritePicture(2, ".JPEG"));
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(list.SelectedFileName(), folder_.filePath("picture0.jpg").toStdU16String());
  EXPECT_EQ(list.SelectedImage(), list.ItemImage(0));
  EXPECT_EQ(list.ItemImage(3), nullptr);
}

TEST_F(ImageListTest, AnUndecodableFileKeepsAnEmptyImage) {
  auto& list = Add<ToxImageListBox>({0, 0, 200, 200});
  list.SetItemHeight(40);
  const QString file = folder_.filePath("broken.jpg");
  {
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
  }
  list.AddFile(file.toStdU16String());
  scene_.DrawAll();
  ASSERT_TRUE(WaitForThumbnails());
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(MiddleRed(*list.ItemImage(0)), -1);
}

TEST_F(ImageListTest, AddBitmapShowsTheBitmapFittedIntoTheListHeight) {
  auto& list = Add<ToxImageListBox>({0, 0, 100, 50});
  ToxBitmap picture(200, 100);
  picture.Clear(0xFF3060C0);
  list.AddBitmap(u"made.png", picture);
  const ToxBitmap& shown = list.ItemImage(0)->Bitmap();
  EXPECT_EQ(shown.Width(), 50);
  EXPECT_EQ(shown.Height(), 25);
  EXPECT_EQ(list.ItemIndex(), 0);
  scene_.DrawAll();
  EXPECT_EQ(ToxImageThread::Pending(), 0);
}

TEST_F(ImageListTest, ItemHeightResizesTheItems) {
  auto& list = Add<ToxImageListBox>({0, 0, 120, 200});
  EXPECT_EQ(list.ItemHeight(), 100);
  list.AddFile(WritePicture(0));
  list.SetItemHeight(30);
  EXPECT_EQ(list.ItemByIndex(0)->Height(), 30);
}

TEST_F(ImageListTest, HorizontalListsLayItemsSideBySide) {
  auto& list = Add<ToxHorzImageListBox>({0, 0, 300, 100});
  EXPECT_EQ(list.ListStyle(), oxListHorizontal);
  EXPECT_EQ(list.ItemWidth(), 110);
  list.AddFile(WritePicture(0));
  list.AddFile(WritePicture(1));
  EXPECT_GT(list.ItemByIndex(1)->Position().X(), list.ItemByIndex(0)->Position().X());
}

TEST_F(ImageListTest, TheDropTargetAcceptsEveryDropAndReportsIt) {
  auto& target = Add<ToxDropTarget>({10, 10, 130, 130});
  ToxDragObject data;
  data.Files = {u"anything.xyz"};
  bool accept = false;
  target.DragOver(data, {5, 5}, accept);
  EXPECT_TRUE(accept);
  std::vector<WideString> dropped;
  target.OnDroped = [&](ToxObject* sender, const ToxDragObject& drop, ToxPoint) {
    EXPECT_EQ(sender, &target);
    dropped = drop.Files;
  };
  target.DragDrop(data, {5, 5});
  EXPECT_EQ(dropped, data.Files);
}

}  // namespace
}  // namespace oxbow::testing
