/*
 * Follows a photo from the share button or the menu to the album and the sharing apps, against a
 * fake phone that records alerts and shared texts. Saving has two halves: a tap asks for
 * permission, and the file is written only when the answer arrives as a message to the plugin
 * manager. Tests put a refusal, a close or a blocked path between the two. Pauses and resumes are
 * noted as brackets, so "()" means one of each.
 */
#include "engine/core/event_bus.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "game_ui/level_ui_test.h"
#include "game_ui/share/menu_popup.h"
#include "game_ui/share/share_pop_up.h"
#include "scenes/common/services.h"
#include "sdk_bridge/plugin_manager.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// An Android side that writes down what it is asked to say and to share.
struct Phone : android::Device, android::JavaObject {
  std::filesystem::path storage;
  std::vector<std::string> alerts, shared;

  // One object stands in for whatever class or member is looked up, so all calls end in Call
  // below, which tells them apart by method name.
  JavaObject* FindStatic(std::string_view, std::string_view) override { return this; }
  android::Reachability reachability() const override { return {}; }
  android::Value Call(std::string_view method, const android::Arguments& arguments) override {
    if (method == "getSdCardPath") return storage.string();
    if (method == "popAlertDialog") alerts.push_back(std::get<std::string>(arguments[0]));
    if (method == "sendEmailAndFilePic") shared.push_back(std::get<std::string>(arguments[1]));
    return {};
  }
};

class Sharing : public LevelUITest {
 protected:
  Sharing() {
    // The phone has to be connected before the services and the level start, and the listeners
    // need the view that Load creates.
    phone->storage = options.dataFolder / "storage";
    android::Connect(phone);
    AddServices();
    Load();
    bus::Listen(events::EVENT_PAUSE, view.get(), [this] { pauses += "("; });
    bus::Listen(events::EVENT_RESUME, view.get(), [this] { pauses += ")"; });
  }

  void OpenShare() {
    ui->StartRoutine(ui->ShowUI(0));
    ui->ShowShareBtn();
    Play(0.6f);
    TapOn("ShareBtn");
    Play(1.2f);
  }
  void AnswerPermission(bool granted) {
    PluginManager::Instance()->object()->SendMessage(
        granted ? "onPermissionGranted" : "onPermissionDenied", std::string());
  }
  Pixels OnlyPictureIn(const char* album) const {
    const std::vector<std::filesystem::path> saved(
        std::filesystem::directory_iterator(phone->storage / album), {});
    // The check does not end the test, so at(0) below throws on an empty album where plain
    // indexing would be undefined.
    EXPECT_EQ(saved.size(), 1u);
    return Pixels::Decode(files::Read(saved.at(0)).value()).value();
  }

  std::shared_ptr<Phone> phone = std::make_shared<Phone>();
  std::string pauses;
};

TEST_F(Sharing, ThePhotoLeavesTheUIOutAndGoesIntoTheAlbum) {
  Camera::main()->background = {0, 0, 1, 1};
  // White over a blue background tells whether the UI got into the photo: it would raise red to
  // about 1. The veil ignores touches so that taps still reach the buttons.
  AddVeil(canvas, "UI", kWhite)->raycastTarget = false;
  OpenShare();
  TapOn("SaveBtn");
  AnswerPermission(false);
  TapOn("SaveBtn");
  AnswerPermission(true);
  EXPECT_THAT(phone->alerts, ElementsAre(StartsWith("Fail to save."), "Saved succesfully."));
  const Pixels photo = OnlyPictureIn("Quillomar");
  EXPECT_EQ(Vec2(photo.width, photo.height), Vec2(640, 780));
  EXPECT_LT(photo.At(320, 400).r, 0.05f);
  EXPECT_GT(photo.At(320, 400).b, 0.95f);

  TapOn("TwitterBtn");
  // The second close and the email tap reach a popup that is already closing. They must neither
  // resume twice nor share again.
  for (const char* button : {"CloseBtn", "CloseBtn", "EmailBtn"}) TapOn(button);
  Play(0.8f);
  EXPECT_THAT(phone->shared, ElementsAre("The Quillomar is soooo cool~~~ "));
  EXPECT_FALSE(scene::Find("SharePopUp"));
  EXPECT_EQ(pauses, "()");
}

TEST_F(Sharing, AFailedWriteSharesNothingAndClaimsNoSuccess) {
  // A folder that is not empty takes the photo's file name, so writing the picture fails. The
  // plain file made next blocks the album folder in the same way.
  std::filesystem::create_directories(options.dataFolder / "screenshot.png" / "in the way");
  ASSERT_FALSE(files::Write(phone->storage, "a file where the album should be"));
  OpenShare();
  EXPECT_EQ(scene::FindFirst<SharePopUp>()->SaveToLocal(), std::nullopt);
  for (const char* button : {"FacebookBtn", "InstagramBtn", "SaveBtn"}) TapOn(button);
  AnswerPermission(true);
  EXPECT_THAT(phone->shared, IsEmpty());
  EXPECT_THAT(phone->alerts, ElementsAre(StartsWith("Fail to save.")));
}

TEST_F(Sharing, SavingBeforeThePhotoIsReadyWritesNoEmptyPicture) {
  // No frame runs between showing the popup and saving, so there is no photo yet when the
  // permission comes.
  BasePopUp::Show<SharePopUp>("SharePopUp")->OnClickDown();
  AnswerPermission(true);
  EXPECT_THAT(phone->alerts, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(phone->storage));
}

TEST_F(Sharing, APermissionThatComesAfterTheCloseDoesNothing) {
  OpenShare();
  TapOn("SaveBtn");
  TapOn("CloseBtn");
  Play(1);
  AnswerPermission(true);
  AnswerPermission(false);
  EXPECT_THAT(phone->alerts, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(phone->storage));
}

TEST_F(Sharing, TheMenuSavesItsBackdropAloneAndPausesOnce) {
  const Ref<MenuPopup> menu = MenuPopup::ShowMenu("home/background");
  Play(2.2f);
  // There is no photo yet, so this tap shares nothing; the list below holds only the text of the
  // later one.
  TapOn("EmailBtn");
  const Vec2 camera = At(scene::Find("CameraBtn"));
  Tap(camera);
  Play(1.2f);
  AnswerPermission(true);
  TapOn("EmailBtn");
  EXPECT_THAT(phone->shared, ElementsAre(" content "));

  const Pixels backdrop = menu->bg->Get<SpriteRenderer>()->sprite->texture->ReadPixels();
  // Maps a screen point to the backdrop, which reaches 40 pixels past the screen in x and 88 in y
  // at 1.5 texture pixels each. Screen point (320, 480) becomes (540, 852).
  const Vec2 behind = (camera + Vec2(40, 88)) * 1.5f;
  const Color expected = backdrop.At(behind.x, behind.y);
  const Color saved = OnlyPictureIn("Pavrel").At(camera.x, camera.y);
  // The point lies under the camera button, so a photo that included the button would differ in
  // colour. The margin allows for small differences from scaling.
  EXPECT_LT(
      glm::distance(Vec3(saved.r, saved.g, saved.b), Vec3(expected.r, expected.g, expected.b)),
      0.08f);

  TapOn("CloseBtn");
  // Closing again while the first close is running must not send a second resume.
  menu->Close();
  Play(2);
  EXPECT_FALSE(menu);
  EXPECT_EQ(pauses, "()");
}

}  // namespace
}  // namespace quillomar
