// Cost of one cycle's debug drawing: the goalkeeper's two lines or the kick
// approach's five, with and without the swap that ends the cycle, while a
// viewer listens (a thread receiving on the viewer's port of the loopback
// address) and while none does (drawing pauses after a refused datagram).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "utils/roboviz/Roboviz.h"
#include "utils/roboviz/RobovizCommunication.h"

namespace {

using utils::roboviz::Roboviz;

class ListeningViewer {
public:
    ListeningViewer() {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(32769);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            return;
        timeval timeout{0, 50000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        listening = true;
        receiver = std::thread([this] {
            unsigned char buffer[2048];
            while (!stop.load())
                received += recv(fd, buffer, sizeof(buffer), 0) > 0 ? 1 : 0;
        });
    }
    ~ListeningViewer() {
        stop.store(true);
        if (receiver.joinable())
            receiver.join();
        if (fd >= 0)
            close(fd);
    }
    ListeningViewer(const ListeningViewer&) = delete;
    ListeningViewer& operator=(const ListeningViewer&) = delete;

    bool listening = false;
    long received = 0;

private:
    int fd = -1;
    std::atomic<bool> stop{false};
    std::thread receiver;
};

void drawCycle(int lines, bool swap) {
    static const std::string set = "animated";
    {
        Roboviz roboviz;
        for (int i = 0; i < lines; ++i)
            roboviz.drawLine(-14.2f, 0.3f * static_cast<float>(i), 0.0f, -14.7f, 0.4f, 0.5f, 1.0f, 0.8f, 0.1f, 0.1f,
                             &set);
    }
    if (swap)
        Roboviz::endCycle();
}

void drawing(benchmark::State& state, int lines, bool swap, bool viewer) {
    Roboviz::setAgent("Bench", 1);
    std::unique_ptr<ListeningViewer> listening;
    if (viewer) {
        listening = std::make_unique<ListeningViewer>();
        if (!listening->listening) {
            state.SkipWithError("UDP port 32769 on 127.0.0.1 is taken");
            return;
        }
    }
    // Past a pause that a refused datagram may have started.
    for (int i = 0; i < 2 * utils::roboviz::RobovizCommunication::DRAWINGS_SKIPPED_WITHOUT_VIEWER; ++i)
        drawCycle(lines, swap);
    for (auto _ : state)
        drawCycle(lines, swap);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

} // namespace

BENCHMARK_CAPTURE(drawing, goalie_lines_viewer, 2, false, true);
BENCHMARK_CAPTURE(drawing, goalie_lines_and_swap_viewer, 2, true, true);
BENCHMARK_CAPTURE(drawing, kick_lines_viewer, 5, false, true);
BENCHMARK_CAPTURE(drawing, kick_lines_and_swap_viewer, 5, true, true);
BENCHMARK_CAPTURE(drawing, goalie_lines_no_viewer, 2, false, false);
BENCHMARK_CAPTURE(drawing, goalie_lines_and_swap_no_viewer, 2, true, false);

BENCHMARK_MAIN();
