"""Runs inside Blender: builds each picture that was asked for and saves it. See ./render."""

import argparse
import importlib
import pkgutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from kit import catalog, studio  # noqa: E402


def main():
    for module in pkgutil.iter_modules([str(HERE / "subjects")]):
        importlib.import_module(f"subjects.{module.name}")

    parser = argparse.ArgumentParser(prog="render")
    parser.add_argument("--draft", type=Path, metavar="FOLDER")
    parser.add_argument("names", nargs="*", metavar="AssetName")
    args = parser.parse_args(sys.argv[sys.argv.index("--") + 1 :])
    if unknown := set(args.names) - set(catalog.PICTURES):
        parser.error(f"no such picture: {', '.join(sorted(unknown))}")

    studio.draft = args.draft is not None
    for name in args.names or catalog.PICTURES:
        picture = catalog.PICTURES[name]
        studio.clear()
        image = picture.make()
        if args.draft:
            args.draft.mkdir(parents=True, exist_ok=True)
            image.save(args.draft / f"{name}.png")
        else:
            picture.save(image, HERE.parent / "pictures" / name)


main()
