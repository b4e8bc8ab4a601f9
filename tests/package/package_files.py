"""What a player's download must hold, and how to read the version block and the
catalogue of a Windows file, shared by the package checks."""
import os
import subprocess

import pefile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAMS = ["RecItemLauncher.exe", "RecItem.exe", "Resources.dll", "CommRes.dll"]
TEXTS = ["ReadMe.txt", "ThirdPartyNotices.txt"]
SHIPPED = PROGRAMS + TEXTS
MACHINES = {"win64": pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"],
            "win32": pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]}


class CheckFailed(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def package_names(dist, version, arch):
    base = os.path.join(dist, "RecItem-%s-%s" % (version, arch))
    return base + "-setup.exe", base + ".zip"


def build_packages(dist, targets):
    """Runs tools/package.sh for the given ARCH[=BUILD] targets into dist."""
    subprocess.run([os.path.join(ROOT, "tools", "package.sh"), "--out", dist, *targets], check=True,
                   stdout=subprocess.DEVNULL)


def project_version():
    """The version in the top-level CMakeLists.txt's project() call."""
    import re
    text = open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8").read()
    match = re.search(r"project\(RecItem\s+VERSION\s+(\d+\.\d+\.\d+)", text)
    check(match, "CMakeLists.txt: no project(RecItem VERSION x.y.z)")
    return match.group(1)


def version_block(data):
    """The machine type, the fixed file and product versions and the string table of a
    Windows file, from its bytes."""
    pe = pefile.PE(data=data, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    strings = {}
    for info in getattr(pe, "FileInfo", None) or []:
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings.update({k.decode("utf-8"): v.decode("utf-8") for k, v in table.entries.items()})
    fixed = pe.VS_FIXEDFILEINFO[0] if getattr(pe, "VS_FIXEDFILEINFO", None) else None

    def dotted(ms, ls):
        return "%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    return {
        "machine": pe.FILE_HEADER.Machine,
        "file_version": dotted(fixed.FileVersionMS, fixed.FileVersionLS) if fixed else None,
        "product_version": dotted(fixed.ProductVersionMS, fixed.ProductVersionLS) if fixed else None,
        "strings": strings,
    }


def resource_bytes(data, type_name, number):
    """The bytes of a resource with a named type (such as "XML") and a number."""
    pe = pefile.PE(data=data, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.name is None or str(kind.name) != type_name:
            continue
        for entry in kind.directory.entries:
            if entry.id == number:
                leaf = entry.directory.entries[0].data.struct
                return pe.get_data(leaf.OffsetToData, leaf.Size)
    return None
