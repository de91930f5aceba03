/*
 * Tests the sound codec check against a headless host. Each test points the system directory and
 * the single data folder at scratch folders, scripts the answer to any message box, and then reads
 * back the boxes shown and the programs launched. A codec file in the system directory, found
 * whatever its letter case, keeps the check silent. Otherwise exactly one question box appears,
 * and only a yes answer launches the installer. TearDown resets both the system and the resource
 * directory so the next test sees neither.
 */
#include "toolkit/objects/sound_codec_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/message_box.h"
#include "host/system_directory.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/resource_directory.h"

namespace ro = revarovid::objects;

namespace {

// A scratch folder holding the system directory "system" and the resource
// directory "Res Dir" (with a blank), which the search finds as a data folder.
class SoundCodecCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenFreshWindow({.on_exhausted = test_support::FailOnExhaustedScript}));
    ASSERT_TRUE(folder_.Make("codec"));
    ASSERT_TRUE(folder_.Enter());
    system_ = folder_.File("system");
    resources_ = folder_.File("Res Dir");
    std::filesystem::create_directory(system_);
    std::filesystem::create_directory(resources_);
    host::SetSystemDirectory(system_);
    // One data folder whose name holds a blank; the search must find it before any test calls
    // CheckSoundCodec, and it reports the folder with a trailing slash.
    const std::string data[] = {resources_};
    ro::SetDataFolders(data, 1);
    ASSERT_EQ(ro::FindResourceDirectory(), resources_ + "/");
  }
  void TearDown() override {
    host::ResetSystemDirectory();
    ro::ResetResourceDirectory();
  }

  // Writes one byte so the file exists, then sets its permission bits: the installer gets 0755 and
  // the codec 0644.
  static void MakeFile(const std::string& path, mode_t mode) {
    std::ofstream(path) << "x";
    chmod(path.c_str(), mode);
  }
  // The installer must sit in the resource directory under exactly this name; the launch test
  // expects this full path as both program and argument.
  void MakeInstaller() { MakeFile(resources_ + "/l3codecx.exe", 0755); }

  // Exactly one box must have been shown, and its caption, text and style are compared as the
  // check writes them, spellings included.
  static void ExpectTheOffer() {
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    const headless::ShownMessageBox& box = headless::MessageBoxes()[0];
    EXPECT_EQ(box.caption, "Your computer doesn`t have a required sound codec");
    EXPECT_EQ(box.text, "Whould you like to install the Advanced Fraunhofer codec to be able to hear music");
    EXPECT_EQ(box.style, 36u);
  }

  test_support::ScratchFolder folder_;
  std::string system_;
  std::string resources_;
};

// Each pass removes its codec file again, so the second spelling is the only codec present when it
// is checked.
TEST_F(SoundCodecCheckTest, APresentCodecShowsNothingWhateverItsLetterCase) {
  MakeInstaller();
  for (const char* name : {"L3codeca.acm", "l3CODECA.ACM"}) {
    MakeFile(system_ + "/" + name, 0644);
    ro::CheckSoundCodec();
    EXPECT_TRUE(headless::MessageBoxes().empty()) << name;
    EXPECT_TRUE(headless::Launches().empty()) << name;
    std::filesystem::remove(system_ + "/" + name);
  }
}

TEST_F(SoundCodecCheckTest, AnsweringNoStartsNothing) {
  MakeInstaller();
  headless::AnswerMessageBox(host::kAnswerNo);
  ro::CheckSoundCodec();
  ExpectTheOffer();
  EXPECT_TRUE(headless::Launches().empty());
}

// The path with the blank goes to the launcher as one argument, not split at the blank, and the
// launch is not waited for.
TEST_F(SoundCodecCheckTest, AnsweringYesStartsTheInstallerFromAResourceDirectoryWithABlank) {
  MakeInstaller();
  headless::AnswerMessageBox(host::kAnswerYes);
  ro::CheckSoundCodec();
  ExpectTheOffer();
  ASSERT_EQ(headless::Launches().size(), 1u);
  const host::Launch& launch = headless::Launches()[0];
  EXPECT_EQ(launch.program, resources_ + "/l3codecx.exe");
  EXPECT_EQ(launch.arguments, std::vector<std::string>{resources_ + "/l3codecx.exe"});
  EXPECT_EQ(launch.show, 5);
  EXPECT_FALSE(launch.wait);
}

// With no installer file, a yes answer still shows only the one offer and launches nothing.
TEST_F(SoundCodecCheckTest, AMissingInstallerIsLeftToTheLauncher) {
  headless::AnswerMessageBox(host::kAnswerYes);
  ro::CheckSoundCodec();
  ExpectTheOffer();
  EXPECT_TRUE(headless::Launches().empty());
}

// The path is built past 400 bytes. The codec is found there both with and without a trailing
// slash, so the whole path is used and a doubled separator does no harm.
TEST_F(SoundCodecCheckTest, ASystemDirectoryLongerThanTheOriginalsBufferIsUsedWhole) {
  std::string deep = system_;
  while (deep.size() < 400) deep += "/a_rather_long_folder_name";
  std::filesystem::create_directories(deep);
  MakeFile(deep + "/L3codeca.acm", 0644);
  host::SetSystemDirectory(deep);
  ro::CheckSoundCodec();
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // The same folder cut at 260 bytes would not hold the codec.
  host::SetSystemDirectory(deep + "/");
  ro::CheckSoundCodec();
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
