/*
 * Replaces the ALSA sequencer with an in-memory cable between the program's MIDI ports and
 * simulated devices. An outgoing message is decoded and handed to the device on the sending
 * thread, and the replies join a queue. An event descriptor wakes the reading thread, which takes
 * one message at a time from that queue as a sequencer event. One mutex guards the sockets, ports,
 * queue and counters, and it is held while a device runs, so a device must not call back into the
 * cable.
 */
#include "support/VirtualMidiCable.h"

#include <alsa/asoundlib.h>
#include <sys/eventfd.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace tvl::test::VirtualMidiCable
{
namespace
{
// No device may be plugged into socket -1, because that number marks a port without a connection.
constexpr int deviceClient = 20, ownClient = 128, longestMessage = 1024, unconnected = -1;

struct Socket
{
    std::string portName;
    Device device;
};

struct Port
{
    int socket = unconnected;
    bool isInput = false;
};

struct Cable
{
    // The caller must hold the lock. Each matching input gets its own queue entry and adds one to
    // the descriptor's count, so two inputs on one socket mean two entries and two wake-ups.
    void deliver (int socket, const Bytes& message)
    {
        for (auto [number, port] : ports)
        {
            if (port.isInput && port.socket == socket)
            {
                toPlugin.emplace_back (number, message);
                eventfd_write (waiting, 1);
            }
        }
    }

    std::mutex lock;
    std::map<int, Socket> sockets;
    std::map<int, Port> ports;
    std::deque<std::pair<int, Bytes>> toPlugin;
    // True from the moment an event is handed out until it is freed. Without it the cable would
    // look drained while the last message is still being handled.
    bool inCallback = false;
    int markers = 0;

    /** Readable while there may be something in toPlugin, for poll(). */
    int waiting = eventfd (0, EFD_NONBLOCK | EFD_SEMAPHORE);
};

/** Never deleted, since JUCE's threads may outlive the statics. */
Cable& cable = *new Cable();

/** One for each thread, because a SysEx event points into its coder's buffer. */
snd_midi_event_t* coder()
{
    thread_local const std::unique_ptr<snd_midi_event_t, void (*) (snd_midi_event_t*)> owned {
        []
        {
            snd_midi_event_t* created = nullptr;
            snd_midi_event_new (longestMessage, &created);
            // Turns off running status, so each decoded message carries its status byte and can be
            // compared with the marker.
            snd_midi_event_no_status (created, 1);
            return created;
        }(),
        snd_midi_event_free
    };

    return owned.get();
}

int connect (int port, int socket, bool isInput)
{
    const std::lock_guard lock (cable.lock);
    cable.ports[port] = { socket, isInput };
    return 0;
}
} // namespace

void plug (int socket, const std::string& portName, Device device)
{
    const std::lock_guard lock (cable.lock);
    // Plugging into a socket in use replaces the device, and ports already connected there stay
    // connected.
    cable.sockets[socket] = { portName, std::move (device) };
}

void unplug (int socket)
{
    // Devices run under this lock, so no call into the device is in progress once this returns,
    // and its owner may then be destroyed.
    const std::lock_guard lock (cable.lock);
    cable.sockets.erase (socket);

    // The ports stay open but lose their socket. A device plugged in there later is not heard
    // until the program connects again.
    for (auto& [number, port] : cable.ports)
        if (port.socket == socket)
            port.socket = unconnected;
}

void send (int socket, const Bytes& message)
{
    const std::lock_guard lock (cable.lock);
    cable.deliver (socket, message);
}

int numOpenPorts()
{
    const std::lock_guard lock (cable.lock);
    return static_cast<int> (cable.ports.size());
}

bool isDrained()
{
    const std::lock_guard lock (cable.lock);
    return cable.toPlugin.empty() && ! cable.inCallback;
}

int numMarkers()
{
    const std::lock_guard lock (cable.lock);
    return cable.markers;
}

// The sequencer's end: one client, with a port for each socket. These stand in for the library's own functions, so
// they keep its signatures but name their parameters in our way.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C"
{
    // clang-format off
int snd_seq_open (snd_seq_t** sequencer, const char*, int, int) { *sequencer = reinterpret_cast<snd_seq_t*> (&cable); return 0; }
// The handle is just a token: these functions ignore it and work on the one cable, so there is
// nothing to release here.
int snd_seq_close (snd_seq_t*) { return 0; }
int snd_seq_nonblock (snd_seq_t*, int) { return 0; }
int snd_seq_set_client_name (snd_seq_t*, const char*) { return 0; }
int snd_seq_client_id (snd_seq_t*) { return ownClient; }
int snd_seq_system_info (snd_seq_t*, snd_seq_system_info_t*) { return 0; }
int snd_seq_system_info_get_cur_clients (const snd_seq_system_info_t*) { return 1; }
// Names the same client on every call and never reports an end, so a caller has to stop by the
// client count of 1.
int snd_seq_query_next_client (snd_seq_t*, snd_seq_client_info_t* info) { snd_seq_client_info_set_client (info, deviceClient); return 0; }
// A device's port number is its socket number, which is why the remote port can be stored as the
// socket.
int snd_seq_connect_from (snd_seq_t*, int port, int, int socket) { return connect (port, socket, true); }
int snd_seq_connect_to (snd_seq_t*, int port, int, int socket) { return connect (port, socket, false); }
int snd_seq_poll_descriptors_count (snd_seq_t*, short) { return 1; }
int snd_seq_poll_descriptors (snd_seq_t*, pollfd* files, unsigned, short) { *files = { cable.waiting, POLLIN, 0 }; return 1; }
    // clang-format on

    int snd_seq_client_info_get_num_ports (const snd_seq_client_info_t*)
    {
        const std::lock_guard lock (cable.lock);
        return static_cast<int> (cable.sockets.size());
    }

    int snd_seq_query_next_port (snd_seq_t*, snd_seq_port_info_t* info)
    {
        const std::lock_guard lock (cable.lock);

        // A search starts from port -1, which the record keeps in a byte.
        const auto next = cable.sockets.upper_bound (static_cast<signed char> (snd_seq_port_info_get_port (info)));

        // The search is for the next higher number. With sockets 0 and 2, a start from -1 finds 0,
        // then 2, then nothing.
        if (next == cable.sockets.end())
            return -ENOENT;

        snd_seq_port_info_set_port (info, next->first);
        snd_seq_port_info_set_name (info, next->second.portName.c_str());
        // Both capabilities together make the socket show up as an input and as an output.
        snd_seq_port_info_set_capability (info, SND_SEQ_PORT_CAP_SUBS_READ | SND_SEQ_PORT_CAP_SUBS_WRITE);
        return 0;
    }

    int snd_seq_create_simple_port (snd_seq_t*, const char*, unsigned, unsigned)
    {
        const std::lock_guard lock (cable.lock);
        int port = 0;

        // Takes the lowest free number: with ports 0 and 2 open, the new one is 1. It stays
        // unconnected until a connect call.
        while (! cable.ports.try_emplace (port).second)
            ++port;

        return port;
    }

    int snd_seq_delete_simple_port (snd_seq_t*, int port)
    {
        const std::lock_guard lock (cable.lock);
        cable.ports.erase (port);
        // Numbers are used again, so a message left here could reach the next port with this
        // number. The descriptor's count is not lowered, which leaves wake-ups without a message.
        std::erase_if (cable.toPlugin, [port] (const auto& message) { return message.first == port; });
        return 0;
    }

    int snd_seq_event_input_pending (snd_seq_t*, int)
    {
        const std::lock_guard lock (cable.lock);
        return static_cast<int> (cable.toPlugin.size());
    }

    int snd_seq_event_input (snd_seq_t*, snd_seq_event_t** result)
    {
        // The caller gets a pointer to this event, so it has to outlive the call. It holds until
        // the same thread asks for the next one.
        thread_local snd_seq_event_t event;
        const std::lock_guard lock (cable.lock);

        // Each read takes one off the count. An empty queue is normal here after a port was
        // deleted with messages waiting.
        if (eventfd_t one = 0; eventfd_read (cable.waiting, &one) != 0 || cable.toPlugin.empty())
            return -EAGAIN;

        const auto [port, bytes] = std::move (cable.toPlugin.front());
        cable.toPlugin.pop_front();

        snd_seq_ev_clear (&event);
        // Forgets any unfinished message, so that its bytes cannot run into this one.
        snd_midi_event_reset_encode (coder());
        snd_midi_event_encode (coder(), bytes.data(), std::ssize (bytes), &event);
        event.dest.port = static_cast<unsigned char> (port);
        *result = &event;

        // Bytes that make no complete event leave the flag false, as the caller gets an error and
        // no event to handle.
        cable.inCallback = event.type != SND_SEQ_EVENT_NONE;
        return cable.inCallback ? 0 : -EINVAL;
    }

    int snd_seq_free_event (snd_seq_event_t*)
    {
        const std::lock_guard lock (cable.lock);
        cable.inCallback = false;
        return 0;
    }

    int snd_seq_event_output_direct (snd_seq_t*, snd_seq_event_t* event)
    {
        Bytes message (longestMessage);
        message.resize (std::max (snd_midi_event_decode (coder(), message.data(), longestMessage, event), 0L));

        const std::lock_guard lock (cable.lock);
        const auto port = cable.ports.find (event->source.port);

        // Devices are called within this function, so when a marker sent later on the same thread
        // is counted, replies to earlier messages are already queued. The device never sees the
        // marker.
        if (message == marker)
            ++cable.markers;
        else if (port != cable.ports.end() && cable.sockets.contains (port->second.socket))
            for (const auto& reply : cable.sockets[port->second.socket].device (message))
                cable.deliver (port->second.socket, reply);

        return 0;
    }
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
} // namespace tvl::test::VirtualMidiCable
