/*
 * Starts the service as a child process and reads the port from the first line it prints, so the
 * constructor returns only when the service listens. Later calls stop or kill that child; an id of
 * 0 means that there is none, which makes a second Kill do nothing.
 */
#include "service/ServiceProcess.h"

#include <csignal>
#include <cstdio>
#include <utility>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/Files.h"

namespace Service {

ServiceProcess::ServiceProcess(const std::filesystem::path& database, int port) {
    const std::string program = Engine::ProgramFolder() / "emberdelve-service";
    const std::string listen = "127.0.0.1:" + std::to_string(port);
    int output[2];
    if (pipe(output) != 0 || (_id = fork()) < 0) throw std::runtime_error("cannot make a process");
    if (_id == 0) {
        // A test that crashes must not leave its service behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--listen", listen.c_str(), "--database", database.c_str(), nullptr);
        _exit(1);
    }
    // With this copy open, the read below would never end if the child died without a greeting.
    close(output[1]);

    std::FILE* greeting = fdopen(output[0], "r");
    const bool isListening = std::fscanf(greeting, "Listening on 127.0.0.1:%d", &_port) == 1;
    std::fclose(greeting);
    if (!isListening) {
        // No destructor runs after a throwing constructor.
        Kill();
        throw std::runtime_error("cannot start " + program);
    }
}

void ServiceProcess::Freeze() const {
    kill(_id, SIGSTOP);
    waitpid(_id, nullptr, WUNTRACED);
}

void ServiceProcess::Kill() {
    if (_id == 0) return;
    kill(_id, SIGKILL);
    waitpid(std::exchange(_id, 0), nullptr, 0);
}

} // namespace Service
