"""What the tile tables of the school map and of the ball parks share: a tile is drawn by the animation
named as its key, on one of its pack's pictures, whose drawing code exports the keys it draws."""

from schema import ContentError


class TilePack:
    def __init__(self, pack, exports, pictures):
        self.pack = pack
        self.exports = exports
        self.pictures = pictures

    def drawn(self, content, picture):
        """The keys of the tiles on that picture."""
        return content.exports.get(f"{self.exports}_{picture}", [])

    def picture(self, row, content):
        for name in self.pictures:
            if row["key"] in self.drawn(content, name):
                return content.number(self.pack, "img", name)
        raise ContentError(f'nothing in content/art/{self.pack} draws "{row["key"]}"')

    def animation(self, row, content):
        return content.number(self.pack, "seb", row["key"].upper())
