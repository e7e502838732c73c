// The Map of Sand, chapter 1: Wandering Ink
*music name=mKeeper
*ambient name=aWind
*background name=bDunes in=0 pan=60
@author Your father drew four hundred maps, and three hundred and ninety-nine of them keep still.
@idris =/ Yesterday your city was east. Today it is north. My camels would like a word.
@hero =| It isn't lost. It's migrating.
*item id=iCompass title="Your father's" name="A compass that ignores north" button="Follow it"
@idris =| We have water for two days. It is three days back.
*choice There are towers on the horizon, and no shadows under them.
*option Ride straight for them.
    @idris =3 I was told scholars were timid. I want my money back.
    *propUp name=courage value=2
*option Work out where it will be tomorrow, and wait there.
    @idris =) An ambush. For a city. I begin to like you.
    *propUp name=insight value=2
*end
*sound name=sBell
@author At dusk the sand begins to ring. On the map, in fresh wet ink, a familiar hand has added two words.
@hero =4 <i>You're late.</i>
