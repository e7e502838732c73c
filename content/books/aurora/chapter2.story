// The Aurora Express, chapter 2: The Lost Property Office
*music name=mHearth
*ambient name=aWind
*background name=bRooftops in=0 pan=70
@author The twelfth stop is a whole town, built of things left on trains. The roofs are umbrellas. Every window is somebody's spectacles.
@anton =0 Eleven million gloves. And not one pair.
*background name=bCottage pan=50 shown="fire+letter"
*ambient name=aHearth
@author In the office a fire is burning. A card on the table says: <i>One claim per ticket.</i>
*choice Three things wait on the counter. Which is his?
*itemOption iCompass | title="Compass"
    @anton =8 No. But it's pointing at you, which is odd.
*itemOption iKey | title="Key"
    @anton =( No. I don't think I had got as far as a door.
*itemOption iLetter | title="Letter"
    @anton =0 That's my handwriting.
    *relationUp actor=anton value=1
*end
@author The letter slides across the counter by itself. It is addressed <i>To the girl who counts the stops.</i>
@anton =1 I remember. I wrote it between the third and the tenth. Then I lost my nerve, and left it on the seat.
@hero =1 It was your nerve you went back for.
*choice One claim per ticket.
*option Claim the letter.
    @author It is four pages long, and mostly crossings-out. It is the best thing you have ever read.
*option Claim Anton.
    @hero =) One passenger, lost seven years. I can describe him, if you like.
    @anton =4 Please don't.
    *relationChange actor=anton type=LOVER
*end
*sound name=sHorn
@author Outside, the train is facing south. All its doors are open.
