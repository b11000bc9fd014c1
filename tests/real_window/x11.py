"""A small X11 client in the standard library: the few core requests the real-window test needs.

It reads the screen's pixels (GetImage of the root window, as the server composes it), lists the
top-level windows with their names, places and map states, reads the keyboard focus and the
pointer's modifier state, and finds keycodes by keysym. Input is sent with xdotool, not from here.
"""

import os
import socket
import struct

WM_NAME = 39
ANY_PROPERTY_TYPE = 0
VIEWABLE = 2

# Keysyms
NUM_LOCK = 0xFF7F
KP_2, KP_4, KP_6, KP_8 = 0xFFB2, 0xFFB4, 0xFFB6, 0xFFB8


class XError(Exception):
    pass


def _pad(n):
    return (4 - n % 4) % 4


def write_authority(path, cookie):
    """An Xauthority file with one MIT-MAGIC-COOKIE-1 entry for any display of this host."""
    name = b"MIT-MAGIC-COOKIE-1"

    def counted(data):
        return struct.pack(">H", len(data)) + data

    family_wild = 0xFFFF
    entry = struct.pack(">H", family_wild) + counted(b"") + counted(b"") + counted(name) + counted(cookie)
    with open(path, "wb") as out:
        out.write(entry)
    os.chmod(path, 0o600)


class Window:
    def __init__(self, wid, name, x, y, width, height, viewable, override_redirect):
        self.id = wid
        self.name = name
        self.x, self.y, self.width, self.height = x, y, width, height
        self.viewable = viewable
        self.override_redirect = override_redirect

    def __repr__(self):
        return "window 0x%x %r %dx%d+%d+%d%s" % (
            self.id, self.name, self.width, self.height, self.x, self.y, "" if self.viewable else " (unmapped)")


class Image:
    """Pixels of a rectangle of the screen, 32 bits a pixel (blue, green, red, unused)."""

    def __init__(self, x, y, width, height, data):
        self.x, self.y, self.width, self.height = x, y, width, height
        self.data = data
        self.stride = width * 4

    def pixel(self, x, y):
        """The colour at screen place x, y as (red, green, blue)."""
        i = (y - self.y) * self.stride + (x - self.x) * 4
        b, g, r = self.data[i], self.data[i + 1], self.data[i + 2]
        return (r, g, b)

    def pixels(self, x, y, width, height):
        for row in range(y, y + height):
            for column in range(x, x + width):
                yield self.pixel(column, row)

    def mean(self, x, y, radius=1):
        """The mean colour of the square of side 2 * radius + 1 around x, y."""
        side = 2 * radius + 1
        total = [0, 0, 0]
        for r, g, b in self.pixels(x - radius, y - radius, side, side):
            total[0] += r
            total[1] += g
            total[2] += b
        n = side * side
        return tuple(round(c / n) for c in total)

    def png(self):
        import zlib
        rows = bytearray()
        for row in range(self.height):
            line = self.data[row * self.stride:(row + 1) * self.stride]
            rgb = bytearray(self.width * 3)
            rgb[0::3] = line[2::4]
            rgb[1::3] = line[1::4]
            rgb[2::3] = line[0::4]
            rows += b"\0" + rgb

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 1)) +
                chunk(b"IEND", b""))


class Display:
    def __init__(self, number, cookie):
        self.sock = self._connect(number)
        self._setup(cookie)

    @staticmethod
    def _connect(number):
        path = "/tmp/.X11-unix/X%d" % number
        last = None
        for address in ("\0" + path, path):   # the abstract socket first, as Xlib does
            sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                sock.connect(address)
                return sock
            except OSError as error:
                last = error
                sock.close()
        raise XError("cannot connect to display :%d: %s" % (number, last))

    def _recv(self, n):
        chunks = []
        while n:
            chunk = self.sock.recv(min(n, 1 << 20))
            if not chunk:
                raise XError("the X server closed the connection")
            chunks.append(chunk)
            n -= len(chunk)
        return b"".join(chunks)

    def _setup(self, cookie):
        name = b"MIT-MAGIC-COOKIE-1" if cookie else b""
        request = struct.pack("<BxHHHHxx", 0x6C, 11, 0, len(name), len(cookie))
        request += name + b"\0" * _pad(len(name)) + cookie + b"\0" * _pad(len(cookie))
        self.sock.sendall(request)
        status, _, _, _, length = struct.unpack("<BBHHH", self._recv(8))
        body = self._recv(length * 4)
        if status != 1:
            raise XError("the X server refused the connection: %r" % body)
        vendor_length, = struct.unpack("<H", body[16:18])
        screens, formats = body[20], body[21]
        self.min_keycode, self.max_keycode = body[26], body[27]
        offset = 32 + vendor_length + _pad(vendor_length)
        bits = {}
        for _ in range(formats):
            depth, bits_per_pixel = body[offset], body[offset + 1]
            bits[depth] = bits_per_pixel
            offset += 8
        if screens < 1:
            raise XError("the X server has no screen")
        self.root, = struct.unpack("<I", body[offset:offset + 4])
        self.width, self.height = struct.unpack("<HH", body[offset + 20:offset + 24])
        self.depth = body[offset + 38]
        if bits.get(self.depth) != 32:
            raise XError("the screen has %s bits a pixel; this client reads 32" % bits.get(self.depth))

    def _request(self, opcode, data=1, body=b""):
        length = (4 + len(body)) // 4
        self.sock.sendall(struct.pack("<BBH", opcode, data, length) + body)
        while True:
            head = self._recv(32)
            kind = head[0]
            if kind == 0:
                raise XError("X error %d for request %d" % (head[1], opcode))
            if kind == 1:
                extra, = struct.unpack("<I", head[4:8])
                return head + self._recv(extra * 4)
            if kind & 0x7F == 35:   # a generic event carries more
                extra, = struct.unpack("<I", head[4:8])
                self._recv(extra * 4)

    def close(self):
        self.sock.close()

    # Screen
    def grab(self, x=0, y=0, width=None, height=None):
        width = self.width - x if width is None else width
        height = self.height - y if height is None else height
        reply = self._request(73, 2, struct.pack("<IhhHHI", self.root, x, y, width, height, 0xFFFFFFFF))
        return Image(x, y, width, height, reply[32:32 + width * height * 4])

    # Windows
    def top_level_windows(self):
        """The root window's children, bottom of the stack first."""
        reply = self._request(15, 0, struct.pack("<I", self.root))
        count, = struct.unpack("<H", reply[16:18])
        windows = []
        for wid in struct.unpack("<%dI" % count, reply[32:32 + 4 * count]):
            try:
                windows.append(self.window(wid))
            except XError:
                pass   # gone meanwhile
        return windows

    def window(self, wid):
        attributes = self._request(3, 0, struct.pack("<I", wid))
        geometry = self._request(14, 0, struct.pack("<I", wid))
        x, y, width, height = struct.unpack("<hhHH", geometry[12:20])
        prop = self._request(20, 0, struct.pack("<IIIII", wid, WM_NAME, ANY_PROPERTY_TYPE, 0, 256))
        value_length, = struct.unpack("<I", prop[16:20])
        name = prop[32:32 + value_length].decode("latin-1") if prop[1] == 8 else ""
        return Window(wid, name, x, y, width, height, attributes[26] == VIEWABLE, bool(attributes[27]))

    def focus(self):
        reply = self._request(43)
        focus, = struct.unpack("<I", reply[8:12])
        return focus

    # Keyboard
    def modifier_state(self):
        reply = self._request(38, 0, struct.pack("<I", self.root))
        mask, = struct.unpack("<H", reply[24:26])
        return mask

    def keycode(self, keysym):
        count = self.max_keycode - self.min_keycode + 1
        reply = self._request(101, 0, struct.pack("<BBxx", self.min_keycode, count))
        per_keycode = reply[1]
        syms = struct.unpack("<%dI" % (count * per_keycode), reply[32:32 + 4 * count * per_keycode])
        for i in range(count):
            if keysym in syms[i * per_keycode:(i + 1) * per_keycode]:
                return self.min_keycode + i
        raise XError("no key gives keysym 0x%x" % keysym)

    def modifier_mask(self, keycode):
        """The modifier bit that the key sets or locks."""
        reply = self._request(119)
        per_modifier = reply[1]
        codes = reply[32:32 + 8 * per_modifier]
        for modifier in range(8):
            if keycode in codes[modifier * per_modifier:(modifier + 1) * per_modifier]:
                return 1 << modifier
        raise XError("keycode %d is no modifier" % keycode)
