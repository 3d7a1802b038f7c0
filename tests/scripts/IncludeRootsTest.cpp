// Each layer's sources see only their own and the lower layers' include roots: an include of a
// higher layer is refused by the compiler, not only by scripts/check-layers. Each case compiles
// a one-line probe with the real compile command of a source of that layer (from the build's
// compile_commands.json).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <string>

#include "tests/support/RunCommand.h"
#include "tests/support/TestFiles.h"

namespace {

struct Probe {
    const char* layer;
    const char* include;
    bool compiles;
};

std::ostream& operator<<(std::ostream& out, const Probe& p) {
    return out << p.layer << " " << p.include;
}

// The compile command of the first source of the layer, up to its output and input arguments.
std::string compileCommandOf(const std::string& layer) {
    std::ifstream in(std::string(BM_BUILD_DIR) + "/compile_commands.json");
    const auto commands = nlohmann::json::parse(in, nullptr, false);
    const std::string folder = std::string(BM_SOURCE_DIR) + "/" + layer + "/";
    if (!commands.is_array()) return {};
    for (const auto& entry : commands) {
        const std::string file = entry.value("file", "");
        const std::string command = entry.value("command", "");
        const auto output = command.find(" -o ");
        if (file.rfind(folder, 0) == 0 && output != std::string::npos) {
            return "cd " + bm::test::quoted(entry.value("directory", ".")) + " && " +
                   command.substr(0, output);
        }
    }
    return {};
}

class IncludeRoots : public testing::TestWithParam<Probe> {};

TEST_P(IncludeRoots, ALayerSeesOnlyItsOwnAndLowerLayers) {
    const Probe& p = GetParam();
    const std::string command = compileCommandOf(p.layer);
    ASSERT_FALSE(command.empty()) << "no compile command for " << p.layer << "/ in " << BM_BUILD_DIR;
    bm::test::TempFolder folder;
    const std::string probe = folder.file("probe.cpp");
    bm::test::writeFile(probe, std::string("#include ") + p.include + "\n");
    const auto run = bm::test::runCommand(command + " -fsyntax-only -x c++ " + bm::test::quoted(probe));
    if (p.compiles) {
        EXPECT_EQ(run.status, 0) << run.output;
    } else {
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("No such file or directory"), std::string::npos) << run.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, IncludeRoots,
                         testing::Values(Probe{"engine", "\"engine/core/GameObject.h\"", true},
                                         Probe{"engine", "<kits/sdk/Installable.h>", false},
                                         Probe{"engine", "\"game/core/SceneNames.h\"", false},
                                         Probe{"kits", "<engine/core/GameObject.h>", true},
                                         Probe{"kits", "\"game/core/SceneNames.h\"", false},
                                         Probe{"game", "\"kits/sdk/Installable.h\"", true},
                                         Probe{"game", "\"content/RegisterScenes.h\"", false},
                                         Probe{"content", "\"game/core/SceneNames.h\"", true}),
                         [](const testing::TestParamInfo<Probe>& info) {
                             std::string name =
                                 std::string(info.param.layer) + "_includes_" + info.param.include;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
