// Writes the seed corpora of the fuzz targets into the folder given as the
// only argument, one subfolder per target:
//   server_stream/  stretches of the recorded server traffic, framed as the
//                   server frames them (4-byte big-endian length, then text);
//   team_message/   team messages in both layouts as the agent writes them;
//   configuration/  the shipped configuration files, each behind the byte
//                   that names its kind (see configuration_fuzzer.cpp).

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "FuzzSupport.h"
#include "decision_making/behavior/Say.h"

namespace {

namespace fs = boost::filesystem;

// Consecutive messages per server-stream seed, and seeds per recording.
constexpr std::size_t MESSAGES_PER_SEED = 12;
// Must stay at 2 or more, because serverStreamSeeds divides by this value minus one to spread the
// stretches over a recording.
constexpr std::size_t SEEDS_PER_RECORDING = 4;

// Binary mode keeps the length bytes and line ends as given. A file that could not be opened
// leaves the stream failed too, so the one test after writing covers both cases.
void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path.string(), std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path.string(), std::ios::binary);
    // A missing file throws here; without the test it would read as empty text and give a seed
    // that holds only its kind byte.
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts the text's byte count in front, highest byte first: a text of 300 bytes gets 0, 0, 1, 44,
// since 300 = 1 * 256 + 44. StreamFeeder in the server-stream target reads the length back in the
// same order.
std::string frame(const std::string& text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    std::string framed;
    framed += static_cast<char>((length >> 24) & 0xFF);
    framed += static_cast<char>((length >> 16) & 0xFF);
    framed += static_cast<char>((length >> 8) & 0xFF);
    framed += static_cast<char>(length & 0xFF);
    return framed + text;
}

void serverStreamSeeds(const fs::path& out) {
    const fs::path recordings = fs::path(KORVANE_SOURCE_DIR) / "tests" / "data" / "server";
    std::vector<fs::path> files;
    // The directory order is unspecified, but it doesn't matter: each seed is named after its
    // recording and its own index.
    for (fs::directory_iterator it(recordings), end; it != end; ++it) {
        const std::string name = it->path().filename().string();
        // Files ending in .sent.txt hold what the agent sent, not the server.
        if (it->path().extension() == ".txt" && name.find(".sent.") == std::string::npos)
            files.push_back(it->path());
    }
    for (const fs::path& file : files) {
        std::vector<std::string> lines;
        std::ifstream in(file.string());
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty())
                lines.push_back(line);
        }
        // A recording with fewer than 12 non-empty lines gives no seed. The size test also guards
        // the unsigned subtraction below, which would wrap around.
        for (std::size_t s = 0; s < SEEDS_PER_RECORDING && lines.size() >= MESSAGES_PER_SEED; ++s) {
            // Spreads the starts evenly from the first line to the last full stretch. With 100
            // lines they are 0, 29, 58 and 88, and the last stretch ends on line index 99.
            // Multiplying before dividing is what makes the last one land exactly; with 12 lines
            // all four start at 0.
            const std::size_t first = s * (lines.size() - MESSAGES_PER_SEED) / (SEEDS_PER_RECORDING - 1);
            std::string stream;
            for (std::size_t i = first; i < first + MESSAGES_PER_SEED; ++i)
                stream += frame(lines[i]);
            writeFile(out / (file.stem().string() + "_" + std::to_string(s)), stream);
        }
    }
}

using decision_making::behavior::Say;

void append(std::vector<int>& bits, const std::vector<int>& more) {
    bits.insert(bits.end(), more.begin(), more.end());
}

std::string text(const std::vector<int>& bits) {
    std::string result;
    Say::bitsToString(bits, result);
    return result;
}

// Appends the fields in a fixed order: number, own position, fallen flag, ball position, eleven
// role entries, closest player. The order and the bit widths are the message layout, so a change
// to either gives a different message.
std::string playerMessage(int number, double x, double y, bool fallen, double ballX, double ballY, int closest) {
    std::vector<int> bits;
    append(bits, Say::intToBits(number, 4));
    Say::coordinateToBits(x, bits);
    Say::coordinateToBits(y, bits);
    bits.push_back(fallen ? 1 : 0);
    Say::coordinateToBits(ballX, bits);
    Say::coordinateToBits(ballY, bits);
    // Rotates the roles by the sender's number, so each sender lists 0 to 10 once but in another
    // order: number 7 gives 7, 8, 9, 10, 0 and so on up to 6.
    for (int k = 0; k < 11; ++k)
        append(bits, Say::intToBits((k + number) % 11, 5));
    append(bits, Say::intToBits(closest, 4));
    return text(bits);
}

// Shares its first four fields with playerMessage, but the number is fixed at 1 and four opponents
// follow. Their ids run on from firstOpponent in 4 bits each, so it should be at most 12.
std::string goalieMessage(double x, double y, bool fallen, int firstOpponent) {
    std::vector<int> bits;
    append(bits, Say::intToBits(1, 4));
    Say::coordinateToBits(x, bits);
    Say::coordinateToBits(y, bits);
    bits.push_back(fallen ? 1 : 0);
    for (int k = 0; k < 4; ++k) {
        append(bits, Say::intToBits(firstOpponent + k, 4));
        // The four opponents stand at (-10, 6), (-6.5, 2), (-3, -2) and (0.5, -6), which mixes the
        // signs of both coordinates.
        Say::coordinateToBits(-10.0 + 3.5 * k, bits);
        Say::coordinateToBits(6.0 - 4.0 * k, bits);
    }
    return text(bits);
}

void teamMessageSeeds(const fs::path& out) {
    // One team's talk over a few cycles, each seed from another angle.
    std::string talk;
    // Players 2 to 11 line up from (-7, 4.5) to (15.5, -9), with number 5 fallen. They agree on
    // the ball and on player 9 as the closest.
    for (int number = 2; number <= 11; ++number)
        talk += playerMessage(number, -12.0 + 2.5 * number, 7.5 - 1.5 * number, number == 5, 1.2, -0.7, 9) + "\n";
    talk += goalieMessage(-14.2, 0.4, false, 3) + "\n";
    writeFile(out / "team_talk", talk);
    writeFile(out / "goalie", goalieMessage(-13.5, -1.0, false, 8) + "\n" + goalieMessage(-14.9, 0.0, true, 1) + "\n");
    // Coordinates close to the largest the layout holds, and others around zero. The '!' after the
    // second line end opens the third line, which the target therefore hears from another team.
    writeFile(out / "edge_values", playerMessage(11, -15.9, 15.9, false, 15.9, -15.9, 11) + "\n" +
                                       playerMessage(2, -0.5, 0.0, true, -0.05, 0.95, 1) + "\n!" +
                                       playerMessage(3, 4.0, -4.0, false, 0.0, 0.0, 3) + "\n");
    const std::string player = playerMessage(7, 3.3, -2.2, false, 5.0, 1.0, 7);
    // Broken lengths of one valid message: cut to 15 and to 4 characters, an empty line, and one
    // character too many.
    writeFile(out / "shortened", player.substr(0, 15) + "\n" + player.substr(0, 4) + "\n\n" + player + "A\n");
}

void configurationSeeds(const fs::path& out) {
    const fs::path core = fs::path(KORVANE_SOURCE_DIR) / "configuration" / "core";
    // The kind has to equal the file's index in FILES of the configuration target, or the text
    // reaches the wrong reader. The byte is built with the count constructor because kind 0 is a
    // NUL, which would end a C string.
    auto seed = [&](int kind, const std::string& name, const std::string& content) {
        writeFile(out / (std::to_string(kind) + "_" + name), std::string(1, static_cast<char>(kind)) + content);
    };
    seed(0, "walk_normal", readFile(core / "control/walk/normal-parameters.json"));
    seed(1, "walk_precise", readFile(core / "control/walk/precise-parameters.json"));
    seed(2, "kick", readFile(core / "control/kick/normal-parameters.json"));
    seed(3, "navigation", readFile(core / "representations/navigation_params/normal-parameters.json"));
    for (fs::directory_iterator it(core / "control/keyframe"), end; it != end; ++it) {
        if (it->path().extension() == ".json")
            seed(4, it->path().stem().string(), readFile(it->path()));
    }
    for (fs::directory_iterator it(core / "formation"), end; it != end; ++it) {
        if (it->path().extension() == ".conf")
            seed(5, it->path().stem().string(), readFile(it->path()));
    }
    // The whole table is five megabytes; its first directions in small grids.
    const std::string table = (core / "active_vision/default_active_vision.txt").string();
    // One grid has two pan cells and the other two tilt cells, so each direction of the table
    // varies in one seed.
    seed(6, "head_control_2x1", fuzz_support::reducedHeadControlTable(table, 2, 1));
    seed(6, "head_control_1x2", fuzz_support::reducedHeadControlTable(table, 1, 2));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_fuzz_seeds OUTPUT_FOLDER" << std::endl;
        return 1;
    }
    try {
        const fs::path out(argv[1]);
        for (const char* target : {"server_stream", "team_message", "configuration"}) {
            // Clears seeds of an earlier run, which would otherwise stay under names no longer
            // written. Only the three target folders are emptied; anything else in the output
            // folder is kept.
            fs::remove_all(out / target);
            fs::create_directories(out / target);
        }
        serverStreamSeeds(out / "server_stream");
        teamMessageSeeds(out / "team_message");
        configurationSeeds(out / "configuration");
    } catch (const std::exception& error) {
        // The first error stops the run with status 1, and the seeds written before it remain.
        std::cerr << error.what() << std::endl;
        return 1;
    }
    return 0;
}
