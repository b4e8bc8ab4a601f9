"""Builds the win64 and win32 packages with tools/package.sh and checks what a player
downloads: each zip holds exactly the shipped files in one RecItem folder, every
program and module (and the installer) carries the project version for its own
architecture, the modules carry the current edition's catalogue, and the texts say
what a player needs to know.

Usage: package_contents.py --build <win64 build> --dist <folder> [--win32-build <folder>]"""
import argparse
import os
import re
import sys
import zipfile

from package_files import (MACHINES, PROGRAMS, ROOT, SHIPPED, CheckFailed, build_packages, check,
                           package_names, project_version, resource_bytes, version_block)

CURRENT_EDITION = os.path.join(ROOT, "res", "data", "current")
# A phrase of each licence text that the notices must carry in full.
LICENCE_PHRASES = {
    "TinyXML": "Permission is granted to anyone to use this software for any",
    "jsoncpp": "Permission is hereby granted, free of charge, to any person",
    "zlib": "Jean-loup Gailly and Mark Adler",
    "libspng": "Redistribution and use in source and binary forms",
}
PLAN_FILE = r"%APPDATA%\RecItem\Config\ItemConfigS3.ini"


def check_version_block(name, data, version, arch):
    block = version_block(data)
    check(block["machine"] == MACHINES[arch], "%s %s: built for machine %#x" % (arch, name, block["machine"]))
    check(block["file_version"] == version + ".0", "%s %s: file version %s" % (arch, name, block["file_version"]))
    check(block["product_version"] == version + ".0",
          "%s %s: product version %s" % (arch, name, block["product_version"]))
    strings = block["strings"]
    check(strings.get("ProductName") == "RecItem", "%s %s: product name %r" % (arch, name, strings.get("ProductName")))
    for key in ("FileVersion", "ProductVersion"):
        check(strings.get(key) == version, "%s %s: %s %r" % (arch, name, key, strings.get(key)))
    check(strings.get("FileDescription", "").startswith("RecItem "),
          "%s %s: description %r" % (arch, name, strings.get("FileDescription")))
    if name != "setup":
        check(strings.get("OriginalFilename") == name, "%s %s: original name %r" % (arch, name,
                                                                                 strings.get("OriginalFilename")))


def check_zip(path, version, arch):
    with zipfile.ZipFile(path) as archive:
        names = sorted(n for n in archive.namelist() if not n.endswith("/"))
        expected = sorted("RecItem/" + n for n in SHIPPED)
        check(names == expected, "%s: holds %s, expected %s" % (os.path.basename(path), names, expected))
        files = {n[len("RecItem/"):]: archive.read(n) for n in names}
    for name in PROGRAMS:
        check_version_block(name, files[name], version, arch)
    # The current edition's data sets, byte for byte.
    for number, data_set in ((101, "hero.xml"), (102, "item.xml")):
        carried = resource_bytes(files["CommRes.dll"], "XML", number)
        expected = open(os.path.join(CURRENT_EDITION, data_set), "rb").read()
        check(carried == expected, "%s CommRes.dll: XML %d is not the current edition's %s" % (arch, number,
                                                                                            data_set))
    return files


def check_texts(files, version):
    for name in ("ReadMe.txt", "ThirdPartyNotices.txt"):
        data = files[name]
        check(data.startswith(b"\xef\xbb\xbf"), "%s: no UTF-8 byte-order mark (Notepad)" % name)
        check(b"\n" not in data.replace(b"\r\n", b""), "%s: a line not ended by CRLF" % name)
    readme = files["ReadMe.txt"].decode("utf-8-sig")
    check(version in readme.splitlines()[0], "ReadMe.txt: the first line does not name version %s" % version)
    check(PLAN_FILE in readme, "ReadMe.txt: does not say where the plans are kept")
    check("RecItemLauncher.exe" in readme and "开始" in readme, "ReadMe.txt: does not say how to start it")
    # Sections: a line of "=", "<library> <source folder>", a line of "=", the texts.
    notices = files["ThirdPartyNotices.txt"].decode("utf-8-sig").replace("\r\n", "\n")
    parts = re.split(r"\n=+\n(\S+) [^\n]*\n=+\n", notices)
    sections = dict(zip(parts[1::2], parts[2::2]))
    for library, phrase in LICENCE_PHRASES.items():
        check(library in sections, "ThirdPartyNotices.txt: no section for %s" % library)
        check(phrase in sections[library], "ThirdPartyNotices.txt: %s's section lacks its licence text" % library)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--dist", required=True)
    parser.add_argument("--win32-build", help="default: build/win32, configured and built as needed")
    args = parser.parse_args()
    version = project_version()
    build_packages(args.dist, ["win64=" + args.build,
                               "win32=" + args.win32_build if args.win32_build else "win32"])
    results = []
    for arch in ("win64", "win32"):
        setup, archive = package_names(args.dist, version, arch)
        try:
            check(os.path.isfile(setup), "no %s" % setup)
            check(os.path.isfile(archive), "no %s" % archive)
            files = check_zip(archive, version, arch)
            check_texts(files, version)
            check_version_block("setup", open(setup, "rb").read(), version, arch)
            results.append(True)
            print("ok: %s packages (%s, %s)" % (arch, os.path.basename(setup), os.path.basename(archive)))
        except CheckFailed as failure:
            results.append(False)
            print("FAILED: %s packages: %s" % (arch, failure))
    print("%d passed, %d failed" % (results.count(True), results.count(False)))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
